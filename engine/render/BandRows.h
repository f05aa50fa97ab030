// What the parts of the software painter share: a band of the picture's rows, the chunks of columns in which rows are
// compared with the last picture, and the rows of shapes that show.
#pragma once

#include "engine/render/Shape.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace saltmarrow::painting {

// Small enough that the threads finish at nearly the same time, large enough that few shapes reach across many bands.
constexpr int kBandRows = 32;
// A bit for each chunk of columns, at most 64 to a row.
constexpr std::uint64_t kAllChunks = ~std::uint64_t{0};
// Of a chunk that nothing is painted in.
constexpr std::uint64_t kBlankPrint = 0x6a09e667f3bcc908;

// The band at hand, and how the picture's columns fall into chunks.
struct Band {
    int top = 0;        // of its rows in the picture
    int bottom = 0;     // past its last row
    int width = 0;      // of the picture
    int chunkShift = 0; // a chunk is 1 shifted by this many columns
    // Those that reach into the band, from the front.
    std::span<const Shape* const> shapes;

    int Rows() const { return bottom - top; }
};

// A span that takes no time to make, so that rows are copied as plain memory.
struct RowSpan {
    std::int16_t first, end;

    RowSpan() = default;
    RowSpan(Span span) : first(std::int16_t(span.first)), end(std::int16_t(span.end)) {}
    operator Span() const { return {first, end}; }
    bool IsEmpty() const { return first >= end; }
    Span Intersection(Span other) const { return Span(*this).Intersection(other); }
};

// Of a shape, which the row's place among those of the band tells.
struct VisibleRow {
    std::int16_t y;
    RowSpan span;
    RowSpan covered; // what it hides of the shapes behind
};

// A fingerprint of a fingerprint and another word, in which every bit of either counts.
inline std::uint64_t Mix(std::uint64_t print, std::uint64_t word)
{
    std::uint64_t x = print ^ word;
    x = (x ^ x >> 30) * 0xbf58476d1ce4e5b9;
    x = (x ^ x >> 27) * 0x94d049bb133111eb;
    return x ^ x >> 31;
}

// A bit for each chunk that the span reaches into.
inline std::uint64_t ChunksOf(Span span, int chunkShift)
{
    return kAllChunks << (span.first >> chunkShift) & kAllChunks >> (63 - ((span.end - 1) >> chunkShift));
}

inline std::uint64_t ColumnChunks(const Shape& shape, int chunkShift)
{
    return ChunksOf({shape.bounds.left, shape.bounds.right}, chunkShift);
}

// Of the band's rows, counted from its top, those that the shape reaches into.
inline Span BandRowsOf(const Shape& shape, const Band& band)
{
    return {std::max(shape.bounds.top, band.top) - band.top, std::min(shape.bounds.bottom, band.bottom) - band.top};
}

// Calls `run` with the first bit and the count of each run of set bits, from the lowest.
template <class Run>
void ForEachRun(std::uint64_t bits, const Run& run)
{
    while (bits) {
        const int first = std::countr_zero(bits);
        const int count = std::countr_one(bits >> first);
        bits &= ~(kAllChunks >> (64 - count) << first);
        run(first, count);
    }
}

// Whether any of a band's rows has one of some bits set, asked of many runs of rows.
class RowsAny {
public:
    void Make(const std::vector<std::uint64_t>& bitsOfRows);
    // The run must have a row.
    bool Of(Span range, std::uint64_t bits) const
    {
        const int level = std::bit_width(unsigned(range.Length())) - 1;
        const std::uint64_t* const ofLevel = levels.data() + std::size_t(level) * rows;
        return (ofLevel[range.first] | ofLevel[range.end - (1 << level)]) & bits;
    }

private:
    int rows = 0;
    std::vector<std::uint64_t> levels;
};

} // namespace saltmarrow::painting
