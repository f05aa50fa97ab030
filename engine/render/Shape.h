// The things that are drawn without a GPU, each of which can paint any part of any of its rows.
#pragma once

#include "engine/render/RenderTarget.h"

#include <memory>

namespace saltmarrow {

class Shape {
public:
    static std::unique_ptr<Shape> Picture(const Raster& raster, const Box<float>& part, const Affine& toTarget,
                                          const Paint& paint);
    static std::unique_ptr<Shape> Rectangle(const Box<int>& box, Color color);
    static std::unique_ptr<Shape> Triangle(const std::array<Vertex, 3>& corners);
    virtual ~Shape() = default;

    // What it paints of a row within its bounds, and what it hides. Either may reach beyond them.
    virtual Raster::RowInk InkOf(int y) const = 0;
    // `target` is the span's first pixel, and `scratch` has room for the span.
    virtual void PaintRow(int y, Span span, std::uint32_t* target, std::uint32_t* scratch) const = 0;

    // Empty when it is too thin to show.
    Box<int> bounds;
};

} // namespace saltmarrow
