// Draws into memory. SDL's own software renderer is several times too slow for turned or scaled sprites.
#pragma once

#include "engine/render/Coverage.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shape.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace saltmarrow {

// Nothing is painted before `End`, by when it is known what lies hidden behind something opaque. On an island that is
// most of what is drawn. `End` paints bands of rows on a few threads at once; since no row depends on another, the
// picture is the same however the bands are shared out. Where the pixels of the last picture are still held, only the
// parts of rows whose visible shapes are not all as they were then are painted again: on an island at rest, the land
// and most of what stands on it stay as they are while the sea moves.
class SoftwareTarget : public RenderTarget {
public:
    SoftwareTarget();
    ~SoftwareTarget() override;

    void Begin(int width, int height, Color background) override;
    void SetClip(const Box<int>& box) override;
    void Draw(const Raster& raster, const Box<float>& part, const Affine& toTarget, const Paint& paint) override;
    void FillBox(const Box<int>& box, Color color) override;
    void FillTriangle(const std::array<Vertex, 3>& corners) override;
    void End() override;

    int Width() const { return whole.right; }
    int Height() const { return whole.bottom; }
    // Opaque ARGB, top row first.
    const std::vector<std::uint32_t>& Pixels() const { return pixels; }

protected:
    // For a target that paints straight into memory of someone else's, and so keeps no picture of its own.
    explicit SoftwareTarget(bool keepsPixels);

    // What `End` does, but into `rows`, the first pixel of each row `pitch` pixels after that of the row above.
    // `holdsLastPicture` says that they still hold what the last call painted.
    void PaintInto(std::uint32_t* rows, int pitch, bool holdsLastPicture);

private:
    // Rows are many and are read and copied every picture, so their places take as little room as a picture's sides
    // allow.
    static constexpr int kLongestSide = 32767;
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

    // Of a visible row, to be painted.
    struct PaintedPart {
        const VisibleRow* row;
        RowSpan span;
    };

    // What a band's last picture showed, so that the next need work out again only the rows of shapes that one which
    // came or went in front of them may have hidden or laid bare. Kept while fingerprints are made.
    struct BandMemory {
        // Of the outlines and the whole of the shapes that reach into the band, from the front.
        std::vector<std::uint64_t> outlines;
        std::vector<std::uint64_t> prints;
        std::vector<std::uint32_t> firstRow; // of its rows below, and one more for the end
        std::vector<VisibleRow> rows;
        int width = 0; // of the picture, for the chunks; none when nothing is known
    };
    // What the shapes at the back of a band paint, where they have stayed as they are for some pictures: on an island,
    // the sea and the shallows under the waves. Wherever anything in front changes, that is copied back rather than
    // painted again, shape over shape. Only shapes that paint a pixel alike wherever their rows begin are kept in it:
    // what they paint of a row that shows is then what they paint of it whole.
    struct BandBase {
        std::vector<std::uint64_t> outlines; // of its shapes, from the back
        std::vector<std::uint64_t> prints;
        std::vector<std::uint32_t> pixels; // of the band's rows, a picture's width apart
        int width = 0;                     // of the picture; none while it holds nothing
        int quietPictures = 0;             // in a row, in which enough shapes at the back stayed as they were
    };
    // Whether any of a band's rows has one of some bits set, asked of many runs of rows.
    class RowsAny {
    public:
        void Make(const std::vector<std::uint64_t>& bitsOfRows);
        // The run must have a row.
        bool Of(Span range, std::uint64_t bits) const;

    private:
        int rows = 0;
        std::vector<std::uint64_t> levels;
    };
    // What one thread needs to paint a band. Each on cache lines of its own, lest the threads slow one another down
    // by writing next to each other.
    struct alignas(64) Lane {
        Coverage coverage;                        // of the band's rows
        std::size_t rowsCovered = 0;              // of the visible rows, those the coverage has had
        std::vector<VisibleRow> visibleRows;      // from the front, shape after shape
        std::vector<std::uint32_t> firstRow;      // of each shape's visible rows, and one more for the end
        std::span<const Shape* const> bandShapes; // those that reach into the band, from the front
        std::size_t baseShapes = 0;               // of them, at the back, those that the band's base holds
        BandMemory next;                          // made while the band's memory is read, and then swapped into it
        std::vector<std::int32_t> sameAs;         // for each of the band's shapes, its order in the memory, or -1
        std::vector<std::uint8_t> isKept;         // for each remembered shape: `Fate`
        // For each of the band's shapes that came, the one that went in its place, whose rows it is compared with, or
        // -1.
        std::vector<std::int32_t> inPlaceOf;
        // For each of the band's rows, the chunks where shapes that came or went in front of the one at hand hide, or
        // hid, something.
        std::vector<std::uint64_t> unsettled;
        std::uint64_t unsettledAnywhere = 0; // in any of the rows
        // For each of the band's rows, the chunks where what shows may not be as in the last picture, and among them
        // those where it is not: where a shape that came, or one in other colours, shows.
        std::vector<std::uint64_t> touched;
        std::vector<std::uint64_t> certain;
        std::vector<std::uint64_t> unknown; // the others
        RowsAny any;                        // of one of them, while it stays as it is
        std::vector<std::uint32_t> scratchRow;
        std::vector<PaintedPart> parts;         // of the shape being painted
        std::vector<std::uint64_t> chunkPrints; // for each chunk of each of the band's rows
        std::vector<std::uint64_t> changed;     // for each of the band's rows, a bit for each chunk
        std::int64_t changedChunks = 0;         // of this picture, in all bands the thread painted
    };

    void Add(Shape* shape);
    // Among the bands.
    void ShareOutShapes();
    // Without `compares`, every visible row is painted whole. `holdsLastPicture` as for `PaintInto`, and the picture is
    // the same size.
    void PaintBand(int top, int bottom, Lane& lane, bool compares, bool holdsLastPicture, std::uint32_t* rows,
                   int pitch);
    // How many of the band's shapes at the back its base holds, once it is made anew if they have stayed as they are
    // for long enough.
    std::size_t ReadyBase(int top, int bottom, Lane& lane, const BandMemory& memory);
    // With `memory`, the rows of shapes that are as they were are taken from it wherever no shape in front of them
    // that came or went hides something in their chunks, and it is told what this picture shows.
    void FindVisibleRows(int top, int bottom, Lane& lane, BandMemory* memory) const;
    // Paints the visible rows, where they changed.
    void PaintRows(int top, int bottom, Lane& lane, std::uint32_t* rows, int pitch) const;
    // Where what one shape that came hides differs from what the one that went in its place hid, given the rows of
    // each.
    void UnsettleChanges(int top, int bottom, Lane& lane, std::span<const VisibleRow> was,
                         std::span<const VisibleRow> is) const;
    // Pairs the band's shapes with those remembered by their outlines, in the same order.
    void MatchRemembered(Lane& lane, const BandMemory& memory) const;
    // Which chunks of the band's rows show something other than they did in the last picture, or must be painted
    // again along with them.
    void FindChanges(int top, int bottom, Lane& lane, bool holdsLastPicture);
    // Rows are compared with the last picture in chunks of columns, at most 64 to a row: so many columns as this
    // shifts 1 by.
    int ChunkShift() const;
    int Chunks() const { return ((Width() - 1) >> ChunkShift()) + 1; }

    Box<int> whole;
    Box<int> clip;
    ShapeStore store;
    std::vector<const Shape*> shapes; // from the back
    // The shapes that reach into each band, from the front, band after band, so that a band finds its shapes without
    // reading all the others; those of a band begin at its place in `firstOfBand`, which has one more for the end.
    std::vector<const Shape*> shapesByBand;
    std::vector<std::uint32_t> firstOfBand;
    std::vector<std::uint32_t> bandFill; // while they are shared out
    std::vector<Lane> lanes;             // one for each thread
    std::vector<BandMemory> bands;
    std::vector<BandBase> bases; // of the bands
    std::vector<std::uint32_t> keyWords;
    // For each chunk of each row, a fingerprint of what was painted in it last, from the front.
    std::vector<std::uint64_t> paintedPrints;
    Box<int> paintedArea; // of the last picture
    // How many more pictures are painted whole, without fingerprints, since the last one compared changed nearly
    // everywhere.
    int picturesNotCompared = 0;
    // How long the painting thread goes on alone before it wakes the helpers; some time after a picture in which
    // little changed.
    std::chrono::microseconds paintedAlone{};
    bool keepsPixels = true;
    std::vector<std::uint32_t> pixels;
};

} // namespace saltmarrow
