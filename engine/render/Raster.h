// Pixels ready to be drawn: premultiplied ARGB, top row first, inside a transparent margin.
#pragma once

#include "engine/base/Math.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace saltmarrow {

// Rows count from the top; `right` and `bottom` lie outside.
template <class T>
struct Box {
    T left = 0, top = 0, right = 0, bottom = 0;

    bool IsEmpty() const { return !(left < right && top < bottom); }
    Box Intersection(const Box& o) const
    {
        return {left > o.left ? left : o.left, top > o.top ? top : o.top, right < o.right ? right : o.right,
                bottom < o.bottom ? bottom : o.bottom};
    }
};

// Pixels of one row; `end` lies outside.
struct Span {
    int first = 0, end = 0;

    bool IsEmpty() const { return first >= end; }
    int Length() const { return end - first; }
    Span Moved(int by) const { return {first + by, end + by}; }
    Span Intersection(Span o) const { return {first > o.first ? first : o.first, end < o.end ? end : o.end}; }
};

std::uint32_t PackColor(Color color);
Color UnpackColor(std::uint32_t argb);
std::uint32_t Premultiply(std::uint32_t argb);

// It must not change once it has been drawn, since targets keep copies by its id. Only a shared one can be drawn.
class Raster : public std::enable_shared_from_this<Raster> {
public:
    struct RowInk {
        Span inked; // around everything that is not transparent
        Span solid; // the longest run that is opaque
    };

    // Lets filtering read past the edges, and gives turned pictures smooth ones.
    static constexpr int kMargin = 2;
    static constexpr int kMaxSide = 4000;

    Raster(int width, int height);
    Raster(const Raster&) = delete;
    // From ARGB that is not premultiplied; `stride` is in pixels.
    Raster(int width, int height, const std::uint32_t* straight, int stride);

    std::uint64_t Id() const { return id; }
    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {width, height}; }
    int Stride() const { return width + 2 * kMargin; }
    std::uint32_t* Row(int y) { return pixels.get() + (y + kMargin) * Stride() + kMargin; }
    const std::uint32_t* Row(int y) const { return pixels.get() + (y + kMargin) * Stride() + kMargin; }
    // Around everything that is not transparent.
    const Box<int>& Inked() const;
    const std::vector<RowInk>& InkByRow() const;

private:
    friend class ShapeStore;

    std::uint64_t id;
    // Which store of shapes holds it now, if any; see `ShapeStore::Hold`.
    mutable std::atomic<std::uint64_t> heldFor{0};
    int width;
    int height;
    struct Free {
        void operator()(std::uint32_t* pixels) const { std::free(pixels); }
    };
    // Cleared memory that a large raster takes from the system only as its rows are written.
    std::unique_ptr<std::uint32_t[], Free> pixels;
    mutable Box<int> inked;
    mutable std::vector<RowInk> inkByRow;
};

} // namespace saltmarrow
