#include "engine/render/BandBase.h"

#include "engine/render/VisibleRows.h"

#include <algorithm>

namespace saltmarrow::painting {
namespace {

// A base is made of as many shapes at the back as have stayed as they are for so many pictures in a row, and only of
// two or more: one alone paints as quickly as it is copied.
constexpr int kQuietPicturesBeforeBase = 8;
constexpr std::size_t kLeastBaseShapes = 2;

} // namespace

std::size_t BandBase::Ready(const Band& band, const BandMemory& memory, std::uint32_t* scratchRow)
{
    const std::span<const Shape* const> shapes = band.shapes;
    const auto fromBack = [&](std::size_t order) -> const Shape& { return *shapes[shapes.size() - 1 - order]; };
    const std::size_t held = outlines.size();
    bool holds = width == band.width && held > 0 && held <= shapes.size();
    for (std::size_t order = 0; holds && order < held; ++order)
        holds = fromBack(order).outline == outlines[order] && fromBack(order).fingerprint == prints[order];
    if (holds)
        return held;

    // Those at the back that are as in the last picture.
    const std::size_t remembered = memory.outlines.size();
    std::size_t stayed = 0;
    for (; stayed < shapes.size() && stayed < remembered; ++stayed) {
        const Shape& shape = fromBack(stayed);
        if (!shape.paintsAnySpanAlike || shape.outline != memory.outlines[remembered - 1 - stayed] ||
            shape.fingerprint != memory.prints[remembered - 1 - stayed])
            break;
    }
    width = 0;
    outlines.clear();
    prints.clear();
    quietPictures = stayed >= kLeastBaseShapes ? quietPictures + 1 : 0;
    if (quietPictures < kQuietPicturesBeforeBase)
        return 0;

    width = band.width;
    pixels.resize(std::size_t(kBandRows) * width);
    for (std::size_t order = 0; order < stayed; ++order) {
        const Shape& shape = fromBack(order);
        outlines.push_back(shape.outline);
        prints.push_back(shape.fingerprint);
        const Span columns{shape.bounds.left, shape.bounds.right};
        const Span bandRows = BandRowsOf(shape, band);
        for (int y = bandRows.first + band.top; y < bandRows.end + band.top; ++y) {
            const Span inked = shape.InkOf(y).inked.Intersection(columns);
            if (!inked.IsEmpty())
                shape.PaintRow(y, inked, inked, pixels.data() + std::ptrdiff_t(y - band.top) * width + inked.first,
                               scratchRow);
        }
    }
    return stayed;
}

std::int64_t BandBase::CopyInto(const Band& band, const std::vector<std::uint64_t>& changed, std::uint32_t* rows,
                                int pitch) const
{
    std::int64_t copied = 0;
    const std::uint64_t* const changedRows = changed.data(); // unchecked, as it is read for every row
    for (int y = band.top; y < band.bottom; ++y) {
        const std::uint32_t* const baseRow = pixels.data() + std::ptrdiff_t(y - band.top) * width;
        ForEachRun(changedRows[y - band.top], [&](int first, int count) {
            const int from = first << band.chunkShift;
            const int to = std::min((first + count) << band.chunkShift, width);
            std::copy(baseRow + from, baseRow + to, rows + std::ptrdiff_t(y) * pitch + from);
            copied += to - from;
        });
    }
    return copied;
}

} // namespace saltmarrow::painting
