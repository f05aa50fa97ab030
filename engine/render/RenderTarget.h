// What a painter draws on. Here, and in the rasters, rows count from the top.
#pragma once

#include "engine/render/Painter.h"
#include "engine/render/Raster.h"

#include <array>

namespace saltmarrow {

struct Vertex {
    Vec2 position{0};
    Color color;
};

class RenderTarget {
public:
    virtual ~RenderTarget() = default;

    virtual void Begin(int width, int height, Color background) = 0;
    virtual void SetClip(const Box<int>& box) = 0;
    // `part` reaches at most half a pixel beyond the raster.
    virtual void Draw(const Raster& raster, const Box<float>& part, const Affine& toTarget, const Paint& paint) = 0;
    virtual void FillBox(const Box<int>& box, Color color) = 0;
    virtual void FillTriangle(const std::array<Vertex, 3>& corners) = 0;
    virtual void End() = 0;
};

} // namespace saltmarrow
