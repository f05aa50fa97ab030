// Draws into memory. SDL's own software renderer is several times too slow for turned or scaled sprites.
#pragma once

#include "engine/render/BandBase.h"
#include "engine/render/ChangedChunks.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shape.h"
#include "engine/render/VisibleRows.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace saltmarrow {

// Nothing is painted before `End`, by when it is known what lies hidden behind something opaque. On an island that is
// most of what is drawn. `End` paints bands of rows on a few threads at once; since no row depends on another, the
// picture is the same however the bands are shared out. Where the pixels of the last picture are still held, only the
// parts of rows whose visible shapes are not all as they were then are painted again: on an island at rest, the land
// and most of what stands on it stay as they are while the sea moves.
//
// Each band is painted in steps of their own: `BandBase` holds what the shapes at its back paint while they stay as
// they are, `VisibleRows` works out what shows of the shapes in front of them, and `ChangedChunks` which chunks of its
// rows show something other than they did. Only then is anything painted.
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
    // How many pixels the last picture painted, counting each once for each shape painted over it, and those copied
    // from what a band keeps of the shapes at its back: a picture much like the last one paints few.
    std::int64_t PaintedPixels() const { return paintedPixels; }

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

    // Of a visible row, to be painted.
    struct PaintedPart {
        const painting::VisibleRow* row;
        painting::RowSpan span;
    };
    // What one thread needs to paint a band. Each on cache lines of its own, lest the threads slow one another down
    // by writing next to each other.
    struct alignas(64) Lane {
        painting::VisibleRows visible;
        painting::ChangedChunks changes;
        painting::RowsAny anyChanged; // of `changes.changed`, while the band is painted
        std::vector<std::uint32_t> scratchRow;
        std::vector<PaintedPart> parts; // of the shape being painted
        std::int64_t paintedPixels = 0; // of this picture, in all bands the thread painted
    };

    void Add(Shape* shape);
    // Among the bands.
    void ShareOutShapes();
    // Without `compares`, every visible row is painted whole. `holdsLastPicture` as for `PaintInto`, and the picture is
    // the same size.
    void PaintBand(int index, Lane& lane, bool compares, bool holdsLastPicture, std::uint32_t* rows, int pitch);
    // Paints the visible rows of the band's shapes in front of its base, where they changed.
    void PaintRows(const painting::Band& band, Lane& lane, std::uint32_t* rows, int pitch) const;
    // Rows are compared with the last picture in chunks of columns, at most 64 to a row: so many columns as this
    // shifts 1 by.
    int ChunkShift() const;
    int Chunks() const { return ((Width() - 1) >> ChunkShift()) + 1; }
    int Bands() const { return (Height() + painting::kBandRows - 1) / painting::kBandRows; }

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
    std::vector<painting::BandMemory> bands;
    std::vector<painting::BandBase> bases; // of the bands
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
    std::int64_t paintedPixels = 0;
    bool keepsPixels = true;
    std::vector<std::uint32_t> pixels;
};

} // namespace saltmarrow
