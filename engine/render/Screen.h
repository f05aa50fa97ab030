// The size of the picture, in pixels. Screen positions start at the lower left.
#pragma once

#include "engine/base/Math.h"

namespace saltmarrow {

class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();

    // For whoever owns the window. Without one the screen is 1280 x 720.
    static void SetSize(int width, int height);
};

} // namespace saltmarrow
