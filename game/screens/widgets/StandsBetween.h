#pragma once

#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

namespace saltmarrow {

// Keeps a piece of the foot row, such as the hint, between the buttons at its sides: it stays in the middle where it
// has room there, moves aside where the buttons on one side grow long, and grows smaller about its pivot where even
// the room between them is too narrow. Its pivot stands at the foot's middle.
class StandsBetween final : public Behaviour {
public:
    // Siblings whose drawn parts it keeps to the right of, and to the left of.
    std::vector<std::string> left;
    std::vector<std::string> right;
    // Canvas units kept clear of them, and the least scale it takes.
    float margin = 16;
    float least = 0.6f;
    FIELDS(left, right, margin, least)

    // Where the pivot goes and the scale, for a piece reaching that far to each side of its pivot at full size, in a
    // room from `from` to `to`, whose pivot stands at `home` when in the middle.
    struct Place {
        float pivot;
        float scale;
    };
    static Place Fitting(float reachLeft, float reachRight, float from, float to, float home, float least);

private:
    void LateUpdate() override;
};

} // namespace saltmarrow
