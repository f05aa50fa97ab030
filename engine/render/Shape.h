// The things that are drawn without a GPU, each of which can paint any part of any of its rows.
#pragma once

#include "engine/render/RenderTarget.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace saltmarrow {

// Where the shapes of a picture live until it is painted. They are made one after another in blocks that are kept for
// the next picture, and let go of all at once, so that a picture of thousands of shapes costs no allocation of its
// own. Shapes own nothing: the rasters that they paint from are held here, each once.
class ShapeStore {
public:
    ShapeStore();
    ShapeStore(const ShapeStore&) = delete;
    ~ShapeStore();

    // Room for a shape, until `Clear`.
    void* Allocate(std::size_t size);
    // Keeps the raster alive until `Clear`.
    const Raster& Hold(const Raster& raster);
    // Ends every shape made in it.
    void Clear();

private:
    static constexpr std::size_t kBlockSize = 64 * 1024;

    std::vector<std::unique_ptr<std::byte[]>> blocks;
    std::size_t currentBlock = 0;
    std::size_t used = 0; // of the current block
    std::vector<std::shared_ptr<const Raster>> rasters;
    // Marks the rasters held since the last `Clear`, and no others, since no two rounds of any two stores share it.
    std::uint64_t round = 0;
};

class Shape {
public:
    // Each lasts until the store is cleared.
    static Shape* Picture(ShapeStore& store, const Raster& raster, const Box<float>& part, const Affine& toTarget,
                          const Paint& paint);
    static Shape* Rectangle(ShapeStore& store, const Box<int>& box, Color color);
    static Shape* Triangle(ShapeStore& store, const std::array<Vertex, 3>& corners);

    // What it paints of a row within its bounds, and what it hides. Either may reach beyond them.
    virtual Raster::RowInk InkOf(int y) const = 0;
    // Paints `part` of the row's `span`, each pixel as painting the whole span would. `target` is the part's first
    // pixel, and `scratch` has room for the part.
    virtual void PaintRow(int y, Span span, Span part, std::uint32_t* target, std::uint32_t* scratch) const = 0;
    // Asks for the memory that painting `part` of the row reads, so that painting many rows waits on it once rather
    // than row after row.
    virtual void ReadAhead(int y, Span part) const;
    // Adds to `key` all that decides what it paints and hides of each row, its bounds included: two shapes with the
    // same outline key show the same spans wherever the same is in front of them, if perhaps in other colours.
    virtual void AppendOutlineKey(std::vector<std::uint32_t>& key) const = 0;
    // Adds the rest of what decides the pixels it paints: two shapes with the same outline and paint keys paint the
    // same pixels. Rasters never change once drawn, so a raster counts by its id.
    virtual void AppendPaintKey(std::vector<std::uint32_t>& key) const = 0;

    // Empty when it is too thin to show.
    Box<int> bounds;
    // Whether a pixel comes out the same however the span that it is painted in begins. Not so where a walk through
    // a picture or a gradient starts at the span's first pixel: what such a shape paints of a part of a span depends
    // on where the whole span begins.
    bool paintsAnySpanAlike = false;
    // Of its outline key, and of both keys, for the target's use.
    std::uint64_t outline = 0;
    std::uint64_t fingerprint = 0;

protected:
    // Never called: a store ends its shapes by reusing their room, which is why none may own anything.
    ~Shape() = default;
};

} // namespace saltmarrow
