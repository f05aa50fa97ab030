// The things that are drawn without a GPU, each of which can paint any part of any of its rows.
#pragma once

#include "engine/render/RenderTarget.h"

#include <memory>
#include <vector>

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
    // Adds to `key` all that decides what the shape paints, its bounds included: two shapes with the same key paint
    // the same pixels. Rasters never change once drawn, so a raster counts by its id.
    virtual void AppendKey(std::vector<std::uint32_t>& key) const = 0;

    // Empty when it is too thin to show.
    Box<int> bounds;
    // Whether a pixel comes out the same however the span that it is painted in begins. Not so where a walk through
    // a picture or a gradient starts at the span's first pixel.
    bool paintsAnySpanAlike = false;
    // Of its key, for the target's use.
    std::uint64_t fingerprint = 0;
};

} // namespace saltmarrow
