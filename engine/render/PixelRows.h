// The inner loops of drawing without a GPU, on rows of premultiplied ARGB.
#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace saltmarrow {

// Factors from 0 to 256.
struct RowTint {
    std::uint16_t alpha = 256, red = 256, green = 256, blue = 256;
    std::uint16_t white = 0;

    bool IsPlain() const { return (alpha & red & green & blue) == 256 && white == 0; }
};

// A straight walk through a picture, in 16.16 fixed point, where (0, 0) is the centre of the first pixel.
struct SampleWalk {
    const std::uint32_t* pixels;
    int stride;
    int x, y;
    int stepX, stepY;
};

// Draws `source` over `target`.
void BlendRow(std::uint32_t* target, const std::uint32_t* source, int count, const RowTint& tint = {});
// The same where every pixel of `source` is opaque and the tint leaves it so, but without reading `target`.
void CoverRow(std::uint32_t* target, const std::uint32_t* source, int count, const RowTint& tint = {});
// Filters bilinearly; it reads one pixel to the right of and below each position. The first `skip` positions of the
// walk are passed over, and each pixel comes out as it does in a row from the walk's start.
void SampleRow(std::uint32_t* result, const SampleWalk& walk, int count, int skip = 0);
// Begins with `start`, and adds `step` from each pixel to the next; `skip` as for `SampleRow`.
void GradientRow(std::uint32_t* result, Color start, Color step, int count, int skip = 0);

} // namespace saltmarrow
