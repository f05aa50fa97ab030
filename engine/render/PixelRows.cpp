#include "engine/render/PixelRows.h"

#include <algorithm>
#include <cstring>

namespace saltmarrow {
namespace {

// Four pixels at a time. The compiler turns these types into the processor's vector instructions.
using Pixels = std::uint32_t __attribute__((vector_size(16)));
using Channels = std::uint16_t __attribute__((vector_size(16)));
using Halves = std::uint64_t __attribute__((vector_size(16)));

// Each channel widened to 16 bits, so that it can be multiplied by up to 256.
struct Wide {
    Channels blueRed;
    Channels greenAlpha;
};

inline Wide Widen(Pixels pixels)
{
    return {Channels(pixels) & 255, Channels(pixels) >> 8};
}

// Divides by 256.
inline Pixels Narrow(Channels blueRed, Channels greenAlpha)
{
    return Pixels(blueRed >> 8 | (greenAlpha & 0xff00));
}

inline Channels ForBothChannels(Pixels factors)
{
    return Channels(factors | factors << 16);
}

inline bool IsZero(Pixels pixels)
{
    return (Halves(pixels)[0] | Halves(pixels)[1]) == 0;
}

inline Pixels Mix(Pixels from, Pixels to, Channels amount)
{
    const Wide a = Widen(from);
    const Wide b = Widen(to);
    const Channels rest = 256 - amount;
    return Narrow(a.blueRed * rest + b.blueRed * amount, a.greenAlpha * rest + b.greenAlpha * amount);
}

inline Pixels Over(Pixels source, Pixels target)
{
    const Pixels alpha = source >> 24;
    const Channels rest = ForBothChannels(256 - alpha - (alpha >> 7));
    const Wide below = Widen(target);
    return source + Narrow(below.blueRed * rest, below.greenAlpha * rest);
}

template <class Shade>
inline void Blend(std::uint32_t* target, const std::uint32_t* source, int count, Shade shade)
{
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        Pixels above;
        std::memcpy(&above, source + i, sizeof above);
        if (IsZero(above))
            continue;
        above = shade(above);
        if (!IsZero(~above & 0xff000000)) {
            Pixels below;
            std::memcpy(&below, target + i, sizeof below);
            above = Over(above, below);
        }
        std::memcpy(target + i, &above, sizeof above);
    }
    for (; i < count; ++i) {
        if (source[i])
            target[i] = Over(shade(Pixels{source[i]}), Pixels{target[i]})[0];
    }
}

} // namespace

void BlendRow(std::uint32_t* target, const std::uint32_t* source, int count, const RowTint& tint)
{
    if (tint.IsPlain())
        return Blend(target, source, count, [](Pixels pixels) { return pixels; });

    const Channels blueRed = Channels(Pixels{} + (tint.blue | std::uint32_t(tint.red) << 16));
    const Channels greenAlpha = Channels(Pixels{} + (tint.green | std::uint32_t(tint.alpha) << 16));
    const std::uint16_t white = tint.white;
    Blend(target, source, count, [=](Pixels pixels) {
        const Wide wide = Widen(pixels);
        const Pixels tinted = Narrow(wide.blueRed * blueRed, wide.greenAlpha * greenAlpha);
        if (white == 0)
            return tinted;
        const Channels alpha = ForBothChannels(tinted >> 24);
        return Mix(tinted, Pixels(alpha | alpha << 8), Channels{} + white);
    });
}

void SampleRow(std::uint32_t* result, const SampleWalk& walk, int count)
{
    const auto [pixels, stride, startX, startY, stepX, stepY] = walk;
    const std::uint32_t stepsX = stepX;
    const std::uint32_t stepsY = stepY;
    Pixels xs = std::uint32_t(startX) + Pixels{0, 1, 2, 3} * stepsX;
    Pixels ys = std::uint32_t(startY) + Pixels{0, 1, 2, 3} * stepsY;
    for (int i = 0; i < count; i += 4, xs += 4 * stepsX, ys += 4 * stepsY) {
        // Lanes beyond the row's end repeat the last position, which keeps them inside the picture.
        const std::uint32_t* at[4];
        for (int lane = 0; lane < 4; ++lane) {
            const int step = std::min(i + lane, count - 1);
            at[lane] = pixels + ((startY + step * stepY) >> 16) * stride + ((startX + step * stepX) >> 16);
        }
        const auto gather = [&](int offset) { return Pixels{at[0][offset], at[1][offset], at[2][offset], at[3][offset]}; };
        const Channels across = ForBothChannels(xs >> 8 & 255);
        const Pixels mixed = Mix(Mix(gather(0), gather(1), across), Mix(gather(stride), gather(stride + 1), across),
                                 ForBothChannels(ys >> 8 & 255));
        if (i + 4 <= count)
            std::memcpy(result + i, &mixed, sizeof mixed);
        else
            std::memcpy(result + i, &mixed, (count - i) * sizeof *result);
    }
}

} // namespace saltmarrow
