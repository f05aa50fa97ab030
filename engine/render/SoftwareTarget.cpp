#include "engine/render/SoftwareTarget.h"

#include "engine/render/Shape.h"
#include "engine/render/WorkCrew.h"

#include <algorithm>

namespace saltmarrow {
namespace {

// Small enough that the threads finish at nearly the same time, large enough that few shapes reach across many bands.
constexpr int kBandRows = 16;

} // namespace

SoftwareTarget::SoftwareTarget() = default;

SoftwareTarget::SoftwareTarget(bool keepsPixels) : keepsPixels(keepsPixels) {}

SoftwareTarget::~SoftwareTarget() = default;

void SoftwareTarget::Begin(int width, int height, Color background)
{
    clip = whole = {0, 0, width, height};
    if (keepsPixels)
        pixels.resize(std::size_t(width) * height);
    shapes.clear();
    FillBox(whole, background.WithAlpha(1));
}

void SoftwareTarget::SetClip(const Box<int>& box)
{
    clip = box.Intersection(whole);
}

void SoftwareTarget::Draw(const Raster& raster, const Box<float>& part, const Affine& toTarget, const Paint& paint)
{
    const Box<int>& ink = raster.Inked();
    const Box<float> shown = part.Intersection({ink.left - 0.5f, ink.top - 0.5f, ink.right + 0.5f, ink.bottom + 0.5f});
    if (!shown.IsEmpty())
        Add(Shape::Picture(raster, shown, toTarget, paint));
}

void SoftwareTarget::FillBox(const Box<int>& box, Color color)
{
    Add(Shape::Rectangle(box, color));
}

void SoftwareTarget::FillTriangle(const std::array<Vertex, 3>& corners)
{
    Add(Shape::Triangle(corners));
}

void SoftwareTarget::End()
{
    PaintInto(pixels.data(), Width());
}

void SoftwareTarget::PaintInto(std::uint32_t* rows, int pitch)
{
    WorkCrew& crew = WorkCrew::ForDrawing();
    lanes.resize(crew.Threads());
    crew.Run((Height() + kBandRows - 1) / kBandRows, [&](int band, int thread) {
        PaintBand(band * kBandRows, std::min((band + 1) * kBandRows, Height()), lanes[thread], rows, pitch);
    });
    shapes.clear();
}

void SoftwareTarget::PaintBand(int top, int bottom, Lane& lane, std::uint32_t* rows, int pitch)
{
    FindVisibleRows(top, bottom, lane);
    lane.scratchRow.resize(Width());
    for (auto row = lane.visibleRows.rbegin(); row != lane.visibleRows.rend(); ++row)
        row->shape->PaintRow(row->y, row->span, rows + std::ptrdiff_t(row->y) * pitch + row->span.first,
                             lane.scratchRow.data());
}

void SoftwareTarget::Add(std::unique_ptr<Shape> shape)
{
    shape->bounds = shape->bounds.Intersection(clip);
    if (!shape->bounds.IsEmpty())
        shapes.push_back(std::move(shape));
}

void SoftwareTarget::FindVisibleRows(int top, int bottom, Lane& lane) const
{
    lane.coverage.Reset(Width(), bottom - top);
    lane.visibleRows.clear();
    for (auto next = shapes.rbegin(); next != shapes.rend(); ++next) {
        const Shape& shape = **next;
        const Span columns{shape.bounds.left, shape.bounds.right};
        const int last = std::min(shape.bounds.bottom, bottom);
        for (int y = std::max(shape.bounds.top, top); y < last; ++y) {
            const auto [inked, solid] = shape.InkOf(y);
            if (const Span visible = lane.coverage.Trim(y - top, inked.Intersection(columns)); !visible.IsEmpty()) {
                lane.visibleRows.push_back({&shape, y, visible});
                lane.coverage.Cover(y - top, solid.Intersection(visible));
            }
        }
    }
}

} // namespace saltmarrow
