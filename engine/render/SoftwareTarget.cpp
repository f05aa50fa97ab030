#include "engine/render/SoftwareTarget.h"

#include "engine/render/Shape.h"

namespace saltmarrow {

SoftwareTarget::SoftwareTarget() = default;

SoftwareTarget::~SoftwareTarget() = default;

void SoftwareTarget::Begin(int width, int height, Color background)
{
    clip = whole = {0, 0, width, height};
    pixels.resize(std::size_t(width) * height);
    scratchRow.resize(width);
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
    FindVisibleRows();
    for (auto row = visibleRows.rbegin(); row != visibleRows.rend(); ++row)
        row->shape->PaintRow(row->y, row->span, pixels.data() + row->y * Width() + row->span.first, scratchRow.data());
    shapes.clear();
}

void SoftwareTarget::Add(std::unique_ptr<Shape> shape)
{
    shape->bounds = shape->bounds.Intersection(clip);
    if (!shape->bounds.IsEmpty())
        shapes.push_back(std::move(shape));
}

void SoftwareTarget::FindVisibleRows()
{
    coverage.Reset(Width(), Height());
    visibleRows.clear();
    for (auto next = shapes.rbegin(); next != shapes.rend(); ++next) {
        const Shape& shape = **next;
        const Span columns{shape.bounds.left, shape.bounds.right};
        for (int y = shape.bounds.top; y < shape.bounds.bottom; ++y) {
            const auto [inked, solid] = shape.InkOf(y);
            if (const Span visible = coverage.Trim(y, inked.Intersection(columns)); !visible.IsEmpty()) {
                visibleRows.push_back({&shape, y, visible});
                coverage.Cover(y, solid.Intersection(visible));
            }
        }
    }
}

} // namespace saltmarrow
