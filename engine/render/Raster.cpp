/*
 * Converts between float colours and packed ARGB, and builds rasters of premultiplied pixels
 * inside a zeroed margin. For each row it also finds where anything shows and where the longest
 * opaque run lies. That survey is made at the first call of `Inked` or `InkByRow` and then kept,
 * so the pixels must be written before either is called.
 */
#include "engine/render/Raster.h"

#include <algorithm>
#include <atomic>
#include <new>

namespace saltmarrow {
namespace {

// Rasters may be made on several threads at once, and no two may share an id.
std::atomic<std::uint64_t> lastId = 0;

std::uint32_t ToByte(float channel)
{
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and rounding so keeps the pictures as they are
    return channel > 0 ? static_cast<std::uint32_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

// A fully transparent premultiplied pixel is 0, so a test against zero finds the ink. Alphas 0,
// 255, 255, 128, 255, 0 give inked {1, 5} and solid {1, 3}; of equally long runs the first is
// kept.
Raster::RowInk FindInk(const std::uint32_t* row, int width)
{
    Span inked{0, width};
    while (!inked.IsEmpty() && !row[inked.first])
        ++inked.first;
    while (!inked.IsEmpty() && !row[inked.end - 1])
        --inked.end;
    Span solid;
    for (Span run{inked.first, inked.first}; run.first < inked.end; run.first = ++run.end) {
        while (run.end < inked.end && row[run.end] >> 24 == 255)
            ++run.end;
        if (run.Length() > solid.Length())
            solid = run;
    }
    return {inked, solid};
}

} // namespace

std::uint32_t PackColor(Color color)
{
    return ToByte(color.a) << 24 | ToByte(color.r) << 16 | ToByte(color.g) << 8 | ToByte(color.b);
}

Color UnpackColor(std::uint32_t argb)
{
    return {(argb >> 16 & 255) / 255.0f, (argb >> 8 & 255) / 255.0f, (argb & 255) / 255.0f, (argb >> 24) / 255.0f};
}

std::uint32_t Premultiply(std::uint32_t argb)
{
    const std::uint32_t alpha = argb >> 24;
    // Rounds to the nearest: alpha 128 and channel 100 give (12800 + 127) / 255 = 50.
    const auto channel = [&](int shift) { return ((argb >> shift & 255) * alpha + 127) / 255 << shift; };
    return alpha == 255 ? argb : alpha << 24 | channel(16) | channel(8) | channel(0);
}

// `Stride()` reads `width`, so `pixels` must stay declared after it.
Raster::Raster(int width, int height)
    : id(++lastId), width(width), height(height),
      pixels(static_cast<std::uint32_t*>(std::calloc(std::size_t(Stride()) * (height + 2 * kMargin), 4)))
{
    if (!pixels)
        throw std::bad_alloc();
}

Raster::Raster(int width, int height, const std::uint32_t* straight, int stride) : Raster(width, height)
{
    for (int y = 0; y < height; ++y, straight += stride)
        std::transform(straight, straight + width, Row(y), Premultiply);
}

const Box<int>& Raster::Inked() const
{
    InkByRow();
    return inked;
}

const std::vector<Raster::RowInk>& Raster::InkByRow() const
{
    if (!inkByRow.empty())
        return inkByRow;
    // Inside out, so that the first inked row sets every side; without ink it stays empty.
    inked = {width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        if (const Span row = inkByRow.emplace_back(FindInk(Row(y), width)).inked; !row.IsEmpty())
            inked = {std::min(inked.left, row.first), std::min(inked.top, y), std::max(inked.right, row.end), y + 1};
    }
    return inkByRow;
}

} // namespace saltmarrow
