#include "engine/render/SoftwareTarget.h"

#include "engine/render/PixelRows.h"

#include <algorithm>
#include <cmath>

namespace saltmarrow {
namespace {

RowTint ToRowTint(const Paint& paint)
{
    const auto factor = [](float value) { return static_cast<std::uint16_t>(value > 0 ? Clamp01(value) * 256 + 0.5f : 0); };
    const Color& color = paint.color;
    const float alpha = Clamp01(color.a);
    return {factor(alpha), factor(Clamp01(color.r) * alpha), factor(Clamp01(color.g) * alpha),
            factor(Clamp01(color.b) * alpha), factor(paint.overlay)};
}

// The first pixel whose centre is not before the coordinate.
int FirstPixelFrom(double coordinate)
{
    return static_cast<int>(std::ceil(std::clamp(coordinate, -1e6, 1e6) - 0.5));
}

bool IsWholePixelShift(const Affine& transform)
{
    const auto near = [](float a, float b, float tolerance) { return std::abs(a - b) < tolerance; };
    return near(transform.xAxis.x, 1, 1e-4f) && near(transform.xAxis.y, 0, 1e-4f) && near(transform.yAxis.x, 0, 1e-4f) &&
           near(transform.yAxis.y, 1, 1e-4f) && near(transform.origin.x, std::round(transform.origin.x), 0.02f) &&
           near(transform.origin.y, std::round(transform.origin.y), 0.02f);
}

// The pixels of one row, narrowed by one condition after another.
struct Span {
    int first;
    int end;

    // Keeps those whose centre x has `start + slope * x` between the bounds.
    void Keep(double start, double slope, double low, double high)
    {
        if (std::abs(slope) < 1e-9) {
            if (start < low || start >= high)
                end = first;
            return;
        }
        const double a = (low - start) / slope;
        const double b = (high - start) / slope;
        first = std::max(first, FirstPixelFrom(std::min(a, b)));
        end = std::min(end, FirstPixelFrom(std::max(a, b)));
    }
};

int ToFixed(double value)
{
    return static_cast<int>(std::lround(value * 65536));
}

float CrossingX(Vec2 from, Vec2 to, float y)
{
    return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
}

} // namespace

void SoftwareTarget::Begin(int width, int height, Color background)
{
    clip = whole = {0, 0, width, height};
    pixels.assign(std::size_t(width) * height, PackColor(background.WithAlpha(1)));
    scratchRow.resize(width);
}

void SoftwareTarget::SetClip(const Box<int>& box)
{
    clip = box.Intersection(whole);
}

void SoftwareTarget::Draw(const Raster& raster, const Box<float>& part, const Affine& toTarget, const Paint& paint)
{
    const Box<int>& ink = raster.Inked();
    const Box<float> shown = part.Intersection({ink.left - 0.5f, ink.top - 0.5f, ink.right + 0.5f, ink.bottom + 0.5f});
    if (shown.IsEmpty())
        return;
    if (IsWholePixelShift(toTarget))
        Copy(raster, shown, toTarget.origin, paint);
    else
        Resample(raster, shown, toTarget, paint);
}

void SoftwareTarget::Copy(const Raster& raster, const Box<float>& part, Vec2 offset, const Paint& paint)
{
    const int dx = RoundToInt(offset.x);
    const int dy = RoundToInt(offset.y);
    const Box<int> box = clip.Intersection({FirstPixelFrom(part.left) + dx, FirstPixelFrom(part.top) + dy,
                                            FirstPixelFrom(part.right) + dx, FirstPixelFrom(part.bottom) + dy});
    if (box.IsEmpty())
        return;
    const RowTint tint = ToRowTint(paint);
    for (int y = box.top; y < box.bottom; ++y)
        BlendRow(At(box.left, y), raster.Row(y - dy) + (box.left - dx), box.right - box.left, tint);
}

void SoftwareTarget::Resample(const Raster& raster, const Box<float>& part, const Affine& toTarget, const Paint& paint)
{
    const Affine back = toTarget.Inverted();
    // Thinner than this nothing shows, and the steps would not fit their fixed point.
    if (!(Magnitude(back.xAxis) < 1000 && Magnitude(back.yAxis) < 1000))
        return;
    const Rect bounds = toTarget.Bounds(Rect::FromCorners({part.left, part.top}, {part.right, part.bottom}));
    const RowTint tint = ToRowTint(paint);
    const int bottom = std::min(clip.bottom, FirstPixelFrom(bounds.y + bounds.height));
    for (int y = std::max(clip.top, FirstPixelFrom(bounds.y)); y < bottom; ++y) {
        const double u = back.origin.x + back.yAxis.x * (y + 0.5);
        const double v = back.origin.y + back.yAxis.y * (y + 0.5);
        Span span{clip.left, clip.right};
        span.Keep(u, back.xAxis.x, part.left, part.right);
        span.Keep(v, back.xAxis.y, part.top, part.bottom);
        if (span.first >= span.end)
            continue;
        const double x = span.first + 0.5;
        SampleRow(scratchRow.data(),
                  {raster.Row(0), raster.Stride(), ToFixed(u + back.xAxis.x * x - 0.5),
                   ToFixed(v + back.xAxis.y * x - 0.5), ToFixed(back.xAxis.x), ToFixed(back.xAxis.y)},
                  span.end - span.first);
        BlendRow(At(span.first, y), scratchRow.data(), span.end - span.first, tint);
    }
}

void SoftwareTarget::FillBox(const Box<int>& box, Color color)
{
    const Box<int> shown = box.Intersection(clip);
    if (shown.IsEmpty())
        return;
    std::fill_n(scratchRow.begin(), shown.right - shown.left, Premultiply(PackColor(color)));
    for (int y = shown.top; y < shown.bottom; ++y)
        BlendRow(At(shown.left, y), scratchRow.data(), shown.right - shown.left);
}

void SoftwareTarget::FillTriangle(const std::array<Vertex, 3>& corners)
{
    std::array<Vertex, 3> sorted = corners;
    std::sort(sorted.begin(), sorted.end(), [](const Vertex& a, const Vertex& b) { return a.position.y < b.position.y; });
    const auto& [top, middle, bottom] = sorted;
    const Affine fromWeights{middle.position - top.position, bottom.position - top.position, top.position};
    if (!(std::abs(fromWeights.Determinant()) > 1e-3f))
        return;
    const Affine toWeights = fromWeights.Inverted();
    const Color toMiddle = middle.color - top.color;
    const Color toBottom = bottom.color - top.color;
    const Color step = toMiddle * toWeights.xAxis.x + toBottom * toWeights.xAxis.y;

    const int endRow = std::min(clip.bottom, FirstPixelFrom(bottom.position.y));
    for (int y = std::max(clip.top, FirstPixelFrom(top.position.y)); y < endRow; ++y) {
        const float centre = y + 0.5f;
        const float longSide = CrossingX(top.position, bottom.position, centre);
        const float shortSide = centre < middle.position.y ? CrossingX(top.position, middle.position, centre)
                                                           : CrossingX(middle.position, bottom.position, centre);
        const int first = std::max(clip.left, FirstPixelFrom(std::min(longSide, shortSide)));
        const int count = std::min(clip.right, FirstPixelFrom(std::max(longSide, shortSide))) - first;
        if (count <= 0)
            continue;
        const Vec2 weights = toWeights({first + 0.5f, centre});
        Color color = top.color + toMiddle * weights.x + toBottom * weights.y;
        for (int i = 0; i < count; ++i, color = color + step)
            scratchRow[i] = Premultiply(PackColor(color));
        BlendRow(At(first, y), scratchRow.data(), count);
    }
}

} // namespace saltmarrow
