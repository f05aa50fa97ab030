#pragma once

#include "engine/json/Fields.h"

namespace saltmarrow {

// A rectangle as the design tables write it.
struct ServiceRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    FIELDS(x, y, width, height)
};

// The nine anchor points of the 1920 x 1080 reference frame.
enum class UIAnchor {
    CENTER_TOP,
    CENTER_BOTTOM,
    CENTER,
    CENTER_RIGHT,
    CENTER_LEFT,
    RIGHT_TOP,
    LEFT_TOP,
    RIGHT_BOTTOM,
    LEFT_BOTTOM
};

} // namespace saltmarrow
