#include "engine/render/SoftwareTarget.h"

#include "engine/base/Error.h"
#include "engine/render/Shape.h"
#include "engine/render/WorkCrew.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <utility>

namespace saltmarrow {
namespace {

// Small enough that the threads finish at nearly the same time, large enough that few shapes reach across many bands.
constexpr int kBandRows = 32;
// Narrow enough that what moves leaves most of a row alone, wide enough that comparing the chunks costs little.
constexpr int kLeastChunkShift = 5; // 32 columns
constexpr int kMostChunks = 64;
constexpr std::uint64_t kAllChunks = ~std::uint64_t{0};
// Of a chunk that nothing is painted in.
constexpr std::uint64_t kBlankPrint = 0x6a09e667f3bcc908;
// Of a chunk that was painted again for certain, without working out its fingerprint: it matches none.
constexpr std::uint64_t kUnknownPrint = 0xbb67ae8584caa73b;
// After a picture in which all but this share of the chunks changed, as at sea or while the view moves, comparing
// would most likely save nothing, and so the next pictures are painted whole without it.
constexpr int kStillShareOfWhole = 16;
constexpr int kPicturesNotCompared = 30;
// After a picture in which less than this share of the chunks changed, as on a still island where only the sea and a
// few figures move, the next is likely to be painted sooner than the helpers would wake; they are woken only if it
// takes this long.
constexpr int kQuietShareOfWhole = 4;
constexpr std::chrono::microseconds kPaintedAloneWhenQuiet{5000};
// A band's base is made of as many shapes at the back as have stayed as they are for so many pictures in a row, and
// only of two or more: one alone paints as quickly as it is copied.
constexpr int kQuietPicturesBeforeBase = 8;
constexpr std::size_t kLeastBaseShapes = 2;

// A fingerprint of a fingerprint and another word, in which every bit of either counts.
std::uint64_t Mix(std::uint64_t print, std::uint64_t word)
{
    std::uint64_t x = print ^ word;
    x = (x ^ x >> 30) * 0xbf58476d1ce4e5b9;
    x = (x ^ x >> 27) * 0x94d049bb133111eb;
    return x ^ x >> 31;
}

// A fingerprint of the words of a shape's key, two at a time. Keys of one kind of shape, which their first word tells,
// are all as long, and so none is taken for another with a nought more at its end.
std::uint64_t MixWords(std::uint64_t print, const std::vector<std::uint32_t>& words)
{
    const std::size_t pairs = words.size() / 2;
    for (std::size_t i = 0; i < pairs; ++i)
        print = Mix(print, words[2 * i] | std::uint64_t(words[2 * i + 1]) << 32);
    return words.size() % 2 ? Mix(print, words.back()) : print;
}

// Odd, so that multiplying by it loses nothing.
constexpr std::uint64_t kSpread = 0x9e3779b97f4a7c15;

std::uint64_t Words(Span span)
{
    return std::uint32_t(span.first) | std::uint64_t(std::uint32_t(span.end)) << 32;
}

bool IsSame(Span a, Span b)
{
    return (a.first == b.first && a.end == b.end) || (a.IsEmpty() && b.IsEmpty());
}

// A bit for each chunk that the span reaches into.
std::uint64_t ChunksOf(Span span, int chunkShift)
{
    return kAllChunks << (span.first >> chunkShift) & kAllChunks >> (63 - ((span.end - 1) >> chunkShift));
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

// Of the band's rows, counted from its top, those that the shape reaches into.
Span BandRows(const Shape& shape, int top, int bottom)
{
    return {std::max(shape.bounds.top, top) - top, std::min(shape.bounds.bottom, bottom) - top};
}

std::uint64_t ColumnChunks(const Shape& shape, int chunkShift)
{
    return ChunksOf({shape.bounds.left, shape.bounds.right}, chunkShift);
}

// Whether any of the rows has a bit of `chunks` set.
bool AnyOf(const std::vector<std::uint64_t>& bitsOfRows, Span rows, std::uint64_t chunks)
{
    // Unchecked, for it is asked of every shape of a band.
    const std::uint64_t* const bits = bitsOfRows.data();
    std::uint64_t any = 0;
    for (int y = rows.first; y < rows.end; ++y)
        any |= bits[y];
    return any & chunks;
}

} // namespace

void SoftwareTarget::RowsAny::Make(const std::vector<std::uint64_t>& bitsOfRows)
{
    // Each level holds, for each row, the bits of that row and of the rows after it, twice as many as the level below.
    rows = int(bitsOfRows.size());
    levels.assign(bitsOfRows.begin(), bitsOfRows.end());
    for (int length = 2; length <= rows; length *= 2) {
        const std::size_t below = levels.size() - rows;
        levels.resize(levels.size() + rows);
        for (int y = 0; y + length <= rows; ++y)
            levels[below + rows + y] = levels[below + y] | levels[below + y + length / 2];
    }
}

bool SoftwareTarget::RowsAny::Of(Span range, std::uint64_t chunks) const
{
    const int level = std::bit_width(unsigned(range.Length())) - 1;
    const std::uint64_t* const bits = levels.data() + std::size_t(level) * rows;
    return (bits[range.first] | bits[range.end - (1 << level)]) & chunks;
}

namespace {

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
    for (Lane& lane : lanes)
        lane.changedChunks = 0;
    bands.resize((Height() + kBandRows - 1) / kBandRows);
    bases.resize(bands.size());
    ShareOutShapes();
    crew.Run((Height() + kBandRows - 1) / kBandRows,
             [&](int band, int thread) {
                 PaintBand(band * kBandRows, std::min((band + 1) * kBandRows, Height()), lanes[thread], compares,
                           holdsLastPicture, rows, pitch);
             },
             std::exchange(paintedAlone, {}));
    shapes.clear();
    store.Clear();
    if (compares && holdsLastPicture) {
        std::int64_t changed = 0;
        for (const Lane& lane : lanes)
            changed += lane.changedChunks;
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

void SoftwareTarget::PaintBand(int top, int bottom, Lane& lane, bool compares, bool holdsLastPicture,
                               std::uint32_t* rows, int pitch)
{
    BandMemory& memory = bands[top / kBandRows];
    if (!compares || memory.width != Width())
        memory = {.width = compares ? Width() : 0};
    lane.bandShapes = {shapesByBand.data() + firstOfBand[top / kBandRows],
                       shapesByBand.data() + firstOfBand[top / kBandRows + 1]};
    lane.scratchRow.resize(Width());
    // Without fingerprints it cannot be told whether the shapes at the back are those of the base.
    lane.baseShapes = compares ? ReadyBase(top, bottom, lane, memory) : 0;
    // What the base holds is the same as long as it is held, and so it counts for nothing in what shows and changes:
    // only the shapes in front of it are worked out.
    lane.bandShapes = lane.bandShapes.first(lane.bandShapes.size() - lane.baseShapes);
    FindVisibleRows(top, bottom, lane, compares ? &memory : nullptr);
    if (compares)
        FindChanges(top, bottom, lane, holdsLastPicture);
    else
        lane.changed.assign(bottom - top, kAllChunks);
    PaintRows(top, bottom, lane, rows, pitch);
    if (compares) {
        std::swap(memory.rows, lane.visibleRows);
        std::swap(memory.firstRow, lane.firstRow);
    }
}

std::size_t SoftwareTarget::ReadyBase(int top, int bottom, Lane& lane, const BandMemory& memory)
{
    BandBase& base = bases[top / kBandRows];
    const std::span<const Shape* const> shapes = lane.bandShapes;
    const auto fromBack = [&](std::size_t order) -> const Shape& { return *shapes[shapes.size() - 1 - order]; };
    const std::size_t held = base.outlines.size();
    bool holds = base.width == Width() && held > 0 && held <= shapes.size();
    for (std::size_t order = 0; holds && order < held; ++order)
        holds = fromBack(order).outline == base.outlines[order] && fromBack(order).fingerprint == base.prints[order];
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
    base.width = 0;
    base.outlines.clear();
    base.prints.clear();
    base.quietPictures = stayed >= kLeastBaseShapes ? base.quietPictures + 1 : 0;
    if (base.quietPictures < kQuietPicturesBeforeBase)
        return 0;

    base.width = Width();
    base.pixels.resize(std::size_t(kBandRows) * Width());
    for (std::size_t order = 0; order < stayed; ++order) {
        const Shape& shape = fromBack(order);
        base.outlines.push_back(shape.outline);
        base.prints.push_back(shape.fingerprint);
        const Span columns{shape.bounds.left, shape.bounds.right};
        const Span bandRows = BandRows(shape, top, bottom);
        for (int y = bandRows.first + top; y < bandRows.end + top; ++y) {
            const Span inked = shape.InkOf(y).inked.Intersection(columns);
            if (!inked.IsEmpty())
                shape.PaintRow(y, inked, inked, base.pixels.data() + std::ptrdiff_t(y - top) * Width() + inked.first,
                               lane.scratchRow.data());
        }
    }
    return stayed;
}

void SoftwareTarget::PaintRows(int top, int bottom, Lane& lane, std::uint32_t* rows, int pitch) const
{
    const int chunkShift = ChunkShift();
    lane.any.Make(lane.changed);
    const std::uint64_t* const changedRows = lane.changed.data(); // unchecked, as it is read for every row
    // Where anything changed, the base is what the shapes at the back paint, and those in front are painted over it.
    if (lane.baseShapes > 0) {
        const std::uint32_t* const base = bases[top / kBandRows].pixels.data();
        for (int y = top; y < bottom; ++y) {
            const std::uint32_t* const baseRow = base + std::ptrdiff_t(y - top) * Width();
            ForEachRun(changedRows[y - top], [&](int first, int count) {
                const int from = first << chunkShift;
                const int to = std::min((first + count) << chunkShift, Width());
                std::copy(baseRow + from, baseRow + to, rows + std::ptrdiff_t(y) * pitch + from);
            });
        }
    }
    for (std::size_t order = lane.bandShapes.size(); order-- > 0;) {
        const Shape& shape = *lane.bandShapes[order];
        if (!lane.any.Of(BandRows(shape, top, bottom), ColumnChunks(shape, chunkShift)))
            continue;
        // The parts are listed first, and what they read asked for, so that the memory is fetched for many rows at
        // once.
        lane.parts.clear();
        const VisibleRow* const end = lane.visibleRows.data() + lane.firstRow[order + 1];
        for (const VisibleRow* row = lane.visibleRows.data() + lane.firstRow[order]; row != end; ++row) {
            const std::uint64_t reach = ChunksOf(row->span, chunkShift);
            const std::uint64_t repaint = changedRows[row->y - top] & reach;
            if (repaint == reach) {
                lane.parts.push_back({row, row->span});
                continue;
            }
            ForEachRun(repaint, [&](int first, int count) {
                lane.parts.push_back(
                    {row, row->span.Intersection({first << chunkShift, (first + count) << chunkShift})});
            });
        }
        for (const PaintedPart& part : lane.parts)
            shape.ReadAhead(part.row->y, part.span);
        for (const PaintedPart& part : lane.parts) {
            const VisibleRow& row = *part.row;
            shape.PaintRow(row.y, row.span, part.span, rows + std::ptrdiff_t(row.y) * pitch + part.span.first,
                           lane.scratchRow.data());
        }
    }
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

namespace {

// What became of a remembered shape.
enum Fate : std::uint8_t { kGone, kKept, kReplaced };

} // namespace

void SoftwareTarget::MatchRemembered(Lane& lane, const BandMemory& memory) const
{
    // Most shapes are as they were, in the same order, and the others are mostly in place of one that was: so the two
    // lists are walked side by side, looking a little ahead in the old one for shapes that came or went.
    constexpr std::size_t kLookAhead = 8;
    const std::uint64_t* const was = memory.outlines.data(); // unchecked, as it is looked through for every shape
    const std::size_t wasCount = memory.outlines.size();
    lane.isKept.assign(wasCount, kGone);
    lane.sameAs.assign(lane.bandShapes.size(), -1);
    std::size_t next = 0; // of the old list
    for (std::size_t order = 0; order < lane.bandShapes.size() && next < wasCount; ++order) {
        const std::uint64_t print = lane.bandShapes[order]->outline;
        const std::size_t end = std::min(wasCount, next + kLookAhead);
        for (std::size_t old = next; old < end; ++old) {
            if (was[old] == print) {
                lane.sameAs[order] = std::int32_t(old);
                lane.isKept[old] = kKept;
                next = old + 1;
                break;
            }
        }
    }
    // A shape that came between two that are kept is taken to be in place of one that went between them, as one that
    // moved. What either hides is as it was wherever both hide it.
    lane.inPlaceOf.assign(lane.bandShapes.size(), -1);
    next = 0;
    for (std::size_t order = 0; order < lane.bandShapes.size(); ++order) {
        if (lane.sameAs[order] >= 0) {
            next = lane.sameAs[order] + 1;
        } else if (next < wasCount && lane.isKept[next] == kGone) {
            lane.inPlaceOf[order] = std::int32_t(next);
            lane.isKept[next++] = kReplaced;
        }
    }
}

void SoftwareTarget::FindVisibleRows(int top, int bottom, Lane& lane, BandMemory* memory) const
{
    // The coverage is worked out only once some row needs it, and then only from the rows before that: where nothing
    // came or went, no row does.
    bool isCoverageReset = false;
    lane.rowsCovered = 0;
    lane.visibleRows.clear();
    lane.firstRow.clear();
    if (memory) {
        MatchRemembered(lane, *memory);
    } else {
        lane.sameAs.assign(lane.bandShapes.size(), -1);
        lane.inPlaceOf.assign(lane.bandShapes.size(), -1);
    }
    lane.unsettled.assign(bottom - top, 0);
    lane.unsettledAnywhere = 0;
    lane.touched.assign(bottom - top, memory ? 0 : kAllChunks);
    lane.certain.assign(bottom - top, 0);
    // Unchecked, as they are read and written for every row of the band: each is looked up by a row of it.
    std::uint64_t* const unsettledRows = lane.unsettled.data();
    std::uint64_t* const touchedRows = lane.touched.data();
    std::uint64_t* const certainRows = lane.certain.data();
    const int chunkShift = ChunkShift();
    // What is hidden there may not be as it was.
    const auto unsettle = [&](const VisibleRow& row) {
        // The last picture may have been taller.
        if (!row.covered.IsEmpty() && row.y < bottom) {
            const std::uint64_t chunks = ChunksOf(row.covered, chunkShift);
            unsettledRows[row.y - top] |= chunks;
            lane.unsettledAnywhere |= chunks;
        }
    };
    // What shows there may not be as it was.
    const auto touch = [&](const VisibleRow& row) {
        if (row.y < bottom)
            touchedRows[row.y - top] |= ChunksOf(row.span, chunkShift);
    };
    // What shows there is not as it was.
    const auto change = [&](const VisibleRow& row) {
        if (row.y >= bottom)
            return;
        const std::uint64_t chunks = ChunksOf(row.span, chunkShift);
        touchedRows[row.y - top] |= chunks;
        certainRows[row.y - top] |= chunks;
    };
    const auto coverAll = [&] {
        if (!isCoverageReset) {
            lane.coverage.Reset(Width(), bottom - top);
            isCoverageReset = true;
        }
        for (; lane.rowsCovered < lane.visibleRows.size(); ++lane.rowsCovered) {
            const VisibleRow& row = lane.visibleRows[lane.rowsCovered];
            lane.coverage.Cover(row.y - top, row.covered);
        }
    };
    BandMemory& next = lane.next;
    next.outlines.clear();
    next.prints.clear();

    // Up to one that is kept, or to the end: what those that went showed must be painted again.
    std::size_t passed = 0; // of the remembered shapes
    const auto passGone = [&](std::size_t end) {
        for (; passed < end; ++passed) {
            for (std::uint32_t row = memory->firstRow[passed];
                 lane.isKept[passed] != kKept && row < memory->firstRow[passed + 1]; ++row) {
                // What one that replaced it hides is worked out along with that.
                if (lane.isKept[passed] == kGone)
                    unsettle(memory->rows[row]);
                touch(memory->rows[row]);
            }
        }
    };

    // What shows of a shape depends only on what the shapes in front of it hide. Where none that came or went in front
    // of it hides anything, or hid anything, that is as it was, and so is what shows of a shape that is as it was.
    for (std::size_t order = 0; order < lane.bandShapes.size(); ++order) {
        const Shape& shape = *lane.bandShapes[order];
        const Span columns{shape.bounds.left, shape.bounds.right};
        const Span bandRows = BandRows(shape, top, bottom);
        const std::uint64_t chunks = ColumnChunks(shape, chunkShift);
        const std::int32_t was = lane.sameAs[order];
        if (was >= 0)
            passGone(was + 1);
        // One that shows as it did but in other colours is painted again wherever it shows.
        const bool isRepainted = was >= 0 && memory->prints[was] != shape.fingerprint;
        const VisibleRow* remembered = was < 0 ? nullptr : memory->rows.data() + memory->firstRow[was];
        const VisibleRow* const rememberedEnd = was < 0 ? nullptr : memory->rows.data() + memory->firstRow[was + 1];
        lane.firstRow.push_back(std::uint32_t(lane.visibleRows.size()));
        next.outlines.push_back(shape.outline);
        next.prints.push_back(shape.fingerprint);
        // Where nothing in front of it came or went, it shows as it did.
        if (remembered && !((lane.unsettledAnywhere & chunks) && AnyOf(lane.unsettled, bandRows, chunks))) {
            lane.visibleRows.insert(lane.visibleRows.end(), remembered, rememberedEnd);
            for (; isRepainted && remembered != rememberedEnd; ++remembered)
                change(*remembered);
            continue;
        }
        for (int y = bandRows.first + top; y < bandRows.end + top; ++y) {
            while (remembered != rememberedEnd && remembered->y < y)
                ++remembered;
            const VisibleRow* const before = remembered != rememberedEnd && remembered->y == y ? remembered : nullptr;
            // What shows of a row is from the first to the last pixel that is inked and not hidden. Where what came or
            // went hides, or hid, something only in chunks between those of its two ends, they stay, and so does the
            // row.
            const std::uint64_t unsettled = unsettledRows[y - top] & chunks;
            if (remembered &&
                (!unsettled ||
                 (before && !(unsettled & ChunksOf({columns.first, before->span.first + 1}, chunkShift)) &&
                  !(unsettled & ChunksOf({before->span.end - 1, columns.end}, chunkShift))))) {
                if (before) {
                    lane.visibleRows.push_back(*before);
                    if (isRepainted)
                        change(*before);
                }
                continue;
            }
            coverAll();
            const auto [inked, solid] = shape.InkOf(y);
            const Span visible = lane.coverage.Trim(y - top, inked.Intersection(columns));
            const Span covered = solid.Intersection(visible);
            // Mostly what came or went in front hides nothing of it, and then what shows of it is as it was.
            if (before && !isRepainted && !visible.IsEmpty() && IsSame(visible, before->span) &&
                IsSame(covered, before->covered)) {
                lane.visibleRows.push_back(*before);
                continue;
            }
            if (before)
                touch(*before);
            if (!visible.IsEmpty()) {
                lane.visibleRows.push_back({std::int16_t(y), visible, covered});
                if (was < 0 || isRepainted)
                    change(lane.visibleRows.back());
                else
                    touch(lane.visibleRows.back());
                if (was < 0 && lane.inPlaceOf[order] < 0)
                    unsettle(lane.visibleRows.back());
            }
        }
        if (was < 0 && lane.inPlaceOf[order] >= 0) {
            const std::int32_t gone = lane.inPlaceOf[order];
            UnsettleChanges(
                top, bottom, lane,
                {memory->rows.data() + memory->firstRow[gone], memory->rows.data() + memory->firstRow[gone + 1]},
                {lane.visibleRows.data() + lane.firstRow.back(), lane.visibleRows.data() + lane.visibleRows.size()});
        }
    }
    lane.firstRow.push_back(std::uint32_t(lane.visibleRows.size()));

    if (memory) {
        passGone(memory->outlines.size());
        // The rows themselves go into it once they are painted.
        std::swap(memory->outlines, next.outlines);
        std::swap(memory->prints, next.prints);
    }
}

void SoftwareTarget::UnsettleChanges(int top, int bottom, Lane& lane, std::span<const VisibleRow> was,
                                     std::span<const VisibleRow> is) const
{
    const int chunkShift = ChunkShift();
    const auto unsettle = [&](int y, Span span) {
        if (!span.IsEmpty() && y < bottom) {
            const std::uint64_t chunks = ChunksOf(span, chunkShift);
            lane.unsettled[y - top] |= chunks;
            lane.unsettledAnywhere |= chunks;
        }
    };
    // Both are in the order of their rows.
    auto before = was.begin();
    auto now = is.begin();
    while (before != was.end() || now != is.end()) {
        if (now == is.end() || (before != was.end() && before->y < now->y)) {
            unsettle(before->y, before->covered);
            ++before;
        } else if (before == was.end() || now->y < before->y) {
            unsettle(now->y, now->covered);
            ++now;
        } else {
            const Span a = before->covered;
            const Span b = now->covered;
            if (a.IsEmpty() || b.IsEmpty() || a.end <= b.first || b.end <= a.first) {
                unsettle(now->y, a);
                unsettle(now->y, b);
            } else {
                unsettle(now->y, {std::min(a.first, b.first), std::max(a.first, b.first)});
                unsettle(now->y, {std::min(a.end, b.end), std::max(a.end, b.end)});
            }
            ++before;
            ++now;
        }
    }
}

void SoftwareTarget::FindChanges(int top, int bottom, Lane& lane, bool holdsLastPicture)
{
    // A chunk's pixels are as they were if the same shapes show in it, in the same order, and each paints the same
    // pixels there: the same part of them, and, for one that does not paint any span alike, from a row that begins
    // where it did.
    // Where nothing shows otherwise than in the last picture, the fingerprints held are still right.
    const int chunks = Chunks();
    const int chunkShift = ChunkShift();
    const std::uint64_t everywhere = kAllChunks >> (64 - chunks);
    if (!holdsLastPicture)
        lane.touched.assign(bottom - top, everywhere);
    // Where what shows is known to have changed, it is painted again without working out the fingerprint.
    lane.unknown.resize(bottom - top);
    for (int y = 0; y < bottom - top; ++y)
        lane.unknown[y] = lane.touched[y] & ~lane.certain[y];
    lane.chunkPrints.assign(std::size_t(bottom - top) * chunks, kBlankPrint);
    lane.any.Make(lane.unknown);
    const std::uint64_t* const unknownRows = lane.unknown.data(); // unchecked, as it is read for every row
    for (std::size_t order = 0; order < lane.bandShapes.size(); ++order) {
        const Shape& shape = *lane.bandShapes[order];
        if (!lane.any.Of(BandRows(shape, top, bottom), ColumnChunks(shape, chunkShift)))
            continue;
        const VisibleRow* const end = lane.visibleRows.data() + lane.firstRow[order + 1];
        for (const VisibleRow* row = lane.visibleRows.data() + lane.firstRow[order]; row != end; ++row) {
            std::uint64_t* prints = lane.chunkPrints.data() + std::ptrdiff_t(row->y - top) * chunks;
            for (std::uint64_t left = ChunksOf(row->span, chunkShift) & unknownRows[row->y - top]; left;
                 left &= left - 1) {
                const int chunk = std::countr_zero(left);
                const Span painted = row->span.Intersection({chunk << chunkShift, (chunk + 1) << chunkShift});
                std::uint64_t print = shape.fingerprint + Words(painted) * kSpread;
                if (!shape.paintsAnySpanAlike)
                    print = Mix(print, std::uint32_t(row->span.first));
                prints[chunk] = Mix(prints[chunk], print);
            }
        }
    }
    lane.changed.assign(bottom - top, 0);
    std::uint64_t* held = paintedPrints.data() + std::ptrdiff_t(top) * chunks;
    const std::uint64_t* prints = lane.chunkPrints.data();
    for (int y = 0; y < bottom - top; ++y, held += chunks, prints += chunks) {
        lane.changed[y] = lane.touched[y] & lane.certain[y] & everywhere;
        for (std::uint64_t left = lane.changed[y]; left; left &= left - 1)
            held[std::countr_zero(left)] = kUnknownPrint;
        for (std::uint64_t left = lane.unknown[y] & everywhere; left; left &= left - 1) {
            const int chunk = std::countr_zero(left);
            if (!holdsLastPicture || prints[chunk] != held[chunk]) {
                lane.changed[y] |= std::uint64_t{1} << chunk;
                held[chunk] = prints[chunk];
            }
        }
        lane.changedChunks += std::popcount(lane.changed[y]);
    }
}

} // namespace saltmarrow
