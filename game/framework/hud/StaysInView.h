#pragma once

#include "engine/scene/Behaviour.h"
#include "game/framework/gui/TwoPlaces.h"

namespace saltmarrow {

// Keeps a name whole inside the scroll view that shows it while the middle of what it names is in sight, so that a
// name at the edge of a scrolled map slides in rather than being cut. It goes with its owner once that is out of sight.
class StaysInView final : public Behaviour {
public:
    float margin = 0; // canvas units kept clear inside the view's edge, where its frame is drawn
    FIELDS(margin)

private:
    void Awake() override;
    void LateUpdate() override;

    TwoPlaces places;
};

} // namespace saltmarrow
