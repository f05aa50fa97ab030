#pragma once

#include "engine/scene/Behaviour.h"
#include "game/framework/gui/TwoPlaces.h"

#include <string>
#include <vector>

namespace saltmarrow {

// A caption beside a control, such as the rate at which the hull mends beside the hit points, that moves to its other
// place while it would stand on one of the things it keeps clear of, as the hint box in a squarer window.
class StandsClear final : public Behaviour {
public:
    // Names of what it keeps clear of, found anywhere in its panel.
    std::vector<std::string> clearOf;
    // Its anchored position there.
    Vec2 otherPlace{0};
    FIELDS(clearOf, otherPlace)

private:
    void Awake() override;
    void LateUpdate() override;
    bool IsInTheWay() const;

    TwoPlaces places;
};

} // namespace saltmarrow
