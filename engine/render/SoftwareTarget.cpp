#include "engine/render/SoftwareTarget.h"

#include "engine/base/Error.h"
#include "engine/render/Shape.h"
#include "engine/render/WorkCrew.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <utility>

namespace saltmarrow {

using namespace painting;

namespace {

// Narrow enough that what moves leaves most of a row alone, wide enough that comparing the chunks costs little.
constexpr int kLeastChunkShift = 5; // 32 columns
constexpr int kMostChunks = 64;
// After a picture in which all but this share of the chunks changed, as at sea or while the view moves, comparing
// would most likely save nothing, and so the next pictures are painted whole without it.
constexpr int kStillShareOfWhole = 16;
constexpr int kPicturesNotCompared = 30;
// After a picture in which less than this share of the chunks changed, as on a still island where only the sea and a
// few figures move, the next is likely to be painted sooner than the helpers would wake; they are woken only if it
// takes this long.
constexpr int kQuietShareOfWhole = 4;
constexpr std::chrono::microseconds kPaintedAloneWhenQuiet{5000};

// A fingerprint of the words of a shape's key, two at a time. Keys of one kind of shape, which their first word tells,
// are all as long, and so none is taken for another with a nought more at its end.
std::uint64_t MixWords(std::uint64_t print, const std::vector<std::uint32_t>& words)
{
    const std::size_t pairs = words.size() / 2;
    for (std::size_t i = 0; i < pairs; ++i)
        print = Mix(print, words[2 * i] | std::uint64_t(words[2 * i + 1]) << 32);
    return words.size() % 2 ? Mix(print, words.back()) : print;
}

} // namespace

SoftwareTarget::SoftwareTarget() = default;

SoftwareTarget::SoftwareTarget(bool keepsPixels) : keepsPixels(keepsPixels) {}

SoftwareTarget::~SoftwareTarget() = default;

void SoftwareTarget::Begin(int width, int height, Color background)
{
    if (width > kLongestSide || height > kLongestSide)
        Fail("A picture of {}x{} is too large to paint", width, height);
    clip = whole = {0, 0, width, height};
    if (keepsPixels)
        pixels.resize(std::size_t(width) * height);
    shapes.clear();
    store.Clear();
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
        Add(Shape::Picture(store, raster, shown, toTarget, paint));
}

void SoftwareTarget::FillBox(const Box<int>& box, Color color)
{
    Add(Shape::Rectangle(store, box, color));
}

void SoftwareTarget::FillTriangle(const std::array<Vertex, 3>& corners)
{
    Add(Shape::Triangle(store, corners));
}

void SoftwareTarget::End()
{
    PaintInto(pixels.data(), Width(), true);
}

void SoftwareTarget::PaintInto(std::uint32_t* rows, int pitch, bool holdsLastPicture)
{
    const bool compares = picturesNotCompared == 0;
    if (!compares) {
        // The fingerprints held are of an older picture, and are made afresh once comparing starts again.
        holdsLastPicture = false;
        --picturesNotCompared;
    } else if (paintedArea.right != whole.right || paintedArea.bottom != whole.bottom) {
        paintedArea = whole;
        paintedPrints.assign(std::size_t(Height()) * Chunks(), kBlankPrint);
        holdsLastPicture = false;
    }
    WorkCrew& crew = WorkCrew::ForDrawing();
    lanes.resize(crew.Threads());
    for (Lane& lane : lanes) {
        lane.changes.count = 0;
        lane.paintedPixels = 0;
    }
    const int bandCount = Bands();
    bands.resize(bandCount);
    bases.resize(bandCount);
    ShareOutShapes();
    crew.Run(
        bandCount,
        [&](int band, int thread) { PaintBand(band, lanes[thread], compares, holdsLastPicture, rows, pitch); },
        std::exchange(paintedAlone, {}));
    shapes.clear();
    store.Clear();
    paintedPixels = 0;
    for (const Lane& lane : lanes)
        paintedPixels += lane.paintedPixels;
    if (compares && holdsLastPicture) {
        std::int64_t changed = 0;
        for (const Lane& lane : lanes)
            changed += lane.changes.count;
        const std::int64_t all = std::int64_t(Height()) * Chunks();
        if (changed * kQuietShareOfWhole < all)
            paintedAlone = kPaintedAloneWhenQuiet;
        if (changed * kStillShareOfWhole >= all * (kStillShareOfWhole - 1)) {
            picturesNotCompared = kPicturesNotCompared;
            paintedArea = {};
            // Nothing stays as it was for a while; the bases are made again once the picture is still.
            bases.clear();
        }
    }
}

int SoftwareTarget::ChunkShift() const
{
    int shift = kLeastChunkShift;
    while ((Width() - 1) >> shift >= kMostChunks)
        ++shift;
    return shift;
}

void SoftwareTarget::PaintBand(int index, Lane& lane, bool compares, bool holdsLastPicture, std::uint32_t* rows,
                               int pitch)
{
    Band band{.top = index * kBandRows,
              .bottom = std::min((index + 1) * kBandRows, Height()),
              .width = Width(),
              .chunkShift = ChunkShift(),
              .shapes = {shapesByBand.data() + firstOfBand[index], shapesByBand.data() + firstOfBand[index + 1]}};
    BandMemory& memory = bands[index];
    if (!compares || memory.width != Width())
        memory = {.width = compares ? Width() : 0};
    lane.scratchRow.resize(Width());
    // Without fingerprints it cannot be told whether the shapes at the back are those of the base.
    const std::size_t baseShapes = compares ? bases[index].Ready(band, memory, lane.scratchRow.data()) : 0;
    // What the base holds is the same as long as it is held, and so it counts for nothing in what shows and changes:
    // only the shapes in front of it are worked out.
    band.shapes = band.shapes.first(band.shapes.size() - baseShapes);
    lane.visible.Find(band, compares ? &memory : nullptr);
    if (compares)
        lane.changes.Find(band, lane.visible, paintedPrints.data() + std::ptrdiff_t(band.top) * Chunks(),
                          holdsLastPicture);
    else
        lane.changes.All(band);
    // Where anything changed, the base is what the shapes at the back paint, and those in front are painted over it.
    if (baseShapes > 0)
        lane.paintedPixels += bases[index].CopyInto(band, lane.changes.changed, rows, pitch);
    PaintRows(band, lane, rows, pitch);
    if (compares)
        lane.visible.Remember(memory);
}

void SoftwareTarget::PaintRows(const Band& band, Lane& lane, std::uint32_t* rows, int pitch) const
{
    const int chunkShift = band.chunkShift;
    lane.anyChanged.Make(lane.changes.changed);
    const std::uint64_t* const changedRows = lane.changes.changed.data(); // unchecked, as it is read for every row
    std::int64_t painted = 0;
    for (std::size_t order = band.shapes.size(); order-- > 0;) {
        const Shape& shape = *band.shapes[order];
        if (!lane.anyChanged.Of(BandRowsOf(shape, band), ColumnChunks(shape, chunkShift)))
            continue;
        // The parts are listed first, and what they read asked for, so that the memory is fetched for many rows at
        // once.
        lane.parts.clear();
        for (const VisibleRow& row : lane.visible.RowsOf(order)) {
            const std::uint64_t reach = ChunksOf(row.span, chunkShift);
            const std::uint64_t repaint = changedRows[row.y - band.top] & reach;
            if (repaint == reach) {
                lane.parts.push_back({&row, row.span});
                continue;
            }
            ForEachRun(repaint, [&](int first, int count) {
                lane.parts.push_back(
                    {&row, row.span.Intersection({first << chunkShift, (first + count) << chunkShift})});
            });
        }
        for (const PaintedPart& part : lane.parts)
            shape.ReadAhead(part.row->y, part.span);
        for (const PaintedPart& part : lane.parts) {
            const VisibleRow& row = *part.row;
            shape.PaintRow(row.y, row.span, part.span, rows + std::ptrdiff_t(row.y) * pitch + part.span.first,
                           lane.scratchRow.data());
            painted += part.span.end - part.span.first;
        }
    }
    lane.paintedPixels += painted;
}

void SoftwareTarget::Add(Shape* shape)
{
    shape->bounds = shape->bounds.Intersection(clip);
    if (shape->bounds.IsEmpty())
        return;
    if (picturesNotCompared == 0) {
        keyWords.clear();
        shape->AppendOutlineKey(keyWords);
        shape->outline = MixWords(kBlankPrint, keyWords);
        keyWords.clear();
        shape->AppendPaintKey(keyWords);
        shape->fingerprint = MixWords(shape->outline, keyWords);
    }
    shapes.push_back(shape);
}

void SoftwareTarget::ShareOutShapes()
{
    // Counted first, so that each band's shapes lie side by side in one list.
    firstOfBand.assign(bands.size() + 1, 0);
    for (const Shape* shape : shapes) {
        for (int band = shape->bounds.top / kBandRows; band <= (shape->bounds.bottom - 1) / kBandRows; ++band)
            ++firstOfBand[band + 1];
    }
    std::partial_sum(firstOfBand.begin(), firstOfBand.end(), firstOfBand.begin());
    shapesByBand.resize(firstOfBand.back());
    bandFill.assign(firstOfBand.begin(), firstOfBand.end() - 1);
    for (std::size_t next = shapes.size(); next-- > 0;) {
        const Shape* const shape = shapes[next];
        for (int band = shape->bounds.top / kBandRows; band <= (shape->bounds.bottom - 1) / kBandRows; ++band)
            shapesByBand[bandFill[band]++] = shape;
    }
}

} // namespace saltmarrow
