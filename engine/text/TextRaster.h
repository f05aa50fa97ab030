// Turns a laid-out text into pixels.
#pragma once

#include "engine/render/Raster.h"

#include <memory>

namespace saltmarrow {

class TextLayout;

struct TextInk {
    // Pixels to a unit of the layout.
    float scale = 1;
    Color color;
    // In units of the layout.
    float outline = 0;
    Color outlineColor;

    bool operator==(const TextInk&) const = default;
};

// The pixels that the text may touch, counted from the layout's upper left corner.
Box<int> TextPixelBounds(const TextLayout& layout, const TextInk& ink);
// Any part of those, so that a long text can be drawn band by band.
std::shared_ptr<const Raster> RasterizeText(const TextLayout& layout, const TextInk& ink, const Box<int>& part);

} // namespace saltmarrow
