#include "engine/render/PixelRows.h"

#include <algorithm>
#include <cstring>

// A function so marked is compiled twice, and the processor gets the wider version if it can run that.
#if defined(__x86_64__) && !defined(__clang__)
#define VECTORISED __attribute__((flatten, target_clones("avx2", "default")))
#else
#define VECTORISED __attribute__((flatten))
#endif

namespace saltmarrow {
namespace {

// Eight pixels at a time. The compiler turns these types into the processor's vector instructions.
constexpr int kLanes = 8;
using Pixels = std::uint32_t __attribute__((vector_size(32)));
using Integers = std::int32_t __attribute__((vector_size(32)));
using Floats = float __attribute__((vector_size(32)));
using Channels = std::uint16_t __attribute__((vector_size(32)));
using PixelPairs = std::uint64_t __attribute__((vector_size(32)));

constexpr Integers kLaneNumbers{0, 1, 2, 3, 4, 5, 6, 7};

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

template <class T>
inline T Load(const std::uint32_t* from)
{
    T value;
    std::memcpy(&value, from, sizeof value);
    return value;
}

inline void Store(std::uint32_t* to, Pixels pixels)
{
    std::memcpy(to, &pixels, sizeof pixels);
}

// Fills a row with what `make` gives for the places in its lanes, none of which lies beyond the row.
template <class Make>
inline void Generate(std::uint32_t* result, int count, Make make)
{
    if (count >= kLanes) {
        for (int i = 0; i < count; i += kLanes) {
            const int first = std::min(i, count - kLanes);
            Store(result + first, make(first + kLaneNumbers));
        }
    } else if (count > 0) {
        const Pixels pixels = make(kLaneNumbers < count ? kLaneNumbers : 0);
        for (int i = 0; i < count; ++i)
            result[i] = pixels[i];
    }
}

template <class Shade>
inline void Blend(std::uint32_t* target, const std::uint32_t* source, int count, Shade shade)
{
    if (count < kLanes) {
        for (int i = 0; i < count; ++i)
            target[i] = Over(shade(Pixels{source[i]}), Pixels{target[i]})[0];
        return;
    }
    const auto blendAt = [&](int i) { return Over(shade(Load<Pixels>(source + i)), Load<Pixels>(target + i)); };
    // The last eight may overlap those before, so they are worked out while the target is untouched.
    const Pixels last = blendAt(count - kLanes);
    for (int i = 0; i < count - kLanes; i += kLanes)
        Store(target + i, blendAt(i));
    Store(target + count - kLanes, last);
}

// For each lane, the pixel at its offset mixed with the one to the right of that.
inline Pixels MixAcross(const std::uint32_t* pixels, Integers offsets, Channels amount)
{
    const auto pair = [&](int lane) { return Load<std::uint64_t>(pixels + offsets[lane]); };
    const Pixels a = Pixels(PixelPairs{pair(0), pair(1), pair(4), pair(5)});
    const Pixels b = Pixels(PixelPairs{pair(2), pair(3), pair(6), pair(7)});
    return Mix(__builtin_shufflevector(a, b, 0, 2, 8, 10, 4, 6, 12, 14),
               __builtin_shufflevector(a, b, 1, 3, 9, 11, 5, 7, 13, 15), amount);
}

inline Floats Saturate(Floats values)
{
    values = values > 0 ? values : 0;
    return values < 1 ? values : 1;
}

inline Pixels ToBytes(Floats values)
{
    return Pixels(__builtin_convertvector(values * 255 + 0.5f, Integers));
}

// Calls `draw` with what tints pixels as `tint` asks; it tints none of them where it is plain.
template <class Draw>
inline void WithShade(const RowTint& tint, Draw draw)
{
    if (tint.IsPlain())
        return draw([](Pixels pixels) { return pixels; });

    const Channels blueRed = Channels(Pixels{} + (tint.blue | std::uint32_t(tint.red) << 16));
    const Channels greenAlpha = Channels(Pixels{} + (tint.green | std::uint32_t(tint.alpha) << 16));
    const std::uint16_t white = tint.white;
    draw([&](Pixels pixels) {
        const Wide wide = Widen(pixels);
        const Pixels tinted = Narrow(wide.blueRed * blueRed, wide.greenAlpha * greenAlpha);
        if (white == 0)
            return tinted;
        const Channels alpha = ForBothChannels(tinted >> 24);
        return Mix(tinted, Pixels(alpha | alpha << 8), Channels{} + white);
    });
}

} // namespace

VECTORISED void BlendRow(std::uint32_t* target, const std::uint32_t* source, int count, const RowTint& tint)
{
    WithShade(tint, [&](auto shade) { Blend(target, source, count, shade); });
}

VECTORISED void CoverRow(std::uint32_t* target, const std::uint32_t* source, int count, const RowTint& tint)
{
    if (tint.IsPlain())
        return count > 0 ? void(std::memcpy(target, source, count * sizeof *source)) : void();
    WithShade(tint, [&](auto shade) {
        int i = 0;
        for (; i + kLanes <= count; i += kLanes)
            Store(target + i, shade(Load<Pixels>(source + i)));
        for (; i < count; ++i)
            target[i] = shade(Pixels{source[i]})[0];
    });
}

VECTORISED void SampleRow(std::uint32_t* result, const SampleWalk& path, int count, int skip)
{
    const SampleWalk walk = path; // a copy, which no write to the result can be suspected of changing
    Generate(result, count, [&](Integers places) {
        const Integers steps = places + skip;
        const Integers xs = walk.x + steps * walk.stepX;
        const Integers ys = walk.y + steps * walk.stepY;
        const Integers offsets = (ys >> 16) * walk.stride + (xs >> 16);
        const Channels across = ForBothChannels(Pixels(xs) >> 8 & 255);
        return Mix(MixAcross(walk.pixels, offsets, across), MixAcross(walk.pixels + walk.stride, offsets, across),
                   ForBothChannels(Pixels(ys) >> 8 & 255));
    });
}

VECTORISED void GradientRow(std::uint32_t* result, Color start, Color step, int count, int skip)
{
    Generate(result, count, [&](Integers places) {
        const Floats steps = __builtin_convertvector(places + skip, Floats);
        const Floats alpha = Saturate(start.a + steps * step.a);
        const auto channel = [&](float from, float by) { return ToBytes(Saturate(from + steps * by) * alpha); };
        return ToBytes(alpha) << 24 | channel(start.r, step.r) << 16 | channel(start.g, step.g) << 8 |
               channel(start.b, step.b);
    });
}

} // namespace saltmarrow
