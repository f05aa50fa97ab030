#include "engine/render/Raster.h"

#include <algorithm>

namespace saltmarrow {
namespace {

std::uint64_t lastId = 0;

std::uint32_t ToByte(float channel)
{
    return channel > 0 ? static_cast<std::uint32_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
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
    const auto channel = [&](int shift) { return ((argb >> shift & 255) * alpha + 127) / 255 << shift; };
    return alpha == 255 ? argb : alpha << 24 | channel(16) | channel(8) | channel(0);
}

Raster::Raster(int width, int height)
    : id(++lastId), width(width), height(height), pixels(std::size_t(Stride()) * (height + 2 * kMargin))
{
}

Raster::Raster(int width, int height, const std::uint32_t* straight, int stride) : Raster(width, height)
{
    for (int y = 0; y < height; ++y, straight += stride)
        std::transform(straight, straight + width, Row(y), Premultiply);
}

const Box<int>& Raster::Inked() const
{
    if (isInkedKnown)
        return inked;
    inked = {width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = Row(y);
        int left = 0;
        int right = width;
        while (left < right && !row[left])
            ++left;
        while (left < right && !row[right - 1])
            --right;
        if (left < right)
            inked = {std::min(inked.left, left), std::min(inked.top, y), std::max(inked.right, right), y + 1};
    }
    isInkedKnown = true;
    return inked;
}

} // namespace saltmarrow
