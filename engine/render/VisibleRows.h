// Works out, from the front, what shows of each shape of a band, and where that may differ from the last picture.
#pragma once

#include "engine/render/BandRows.h"
#include "engine/render/Coverage.h"

#include <cstdint>
#include <span>
#include <vector>

namespace saltmarrow::painting {

// What a band's last picture showed, so that the next need work out again only the rows of shapes that one which came
// or went in front of them may have hidden or laid bare.
struct BandMemory {
    // Of the outlines and the whole of the shapes that reach into the band, from the front.
    std::vector<std::uint64_t> outlines;
    std::vector<std::uint64_t> prints;
    std::vector<std::uint32_t> firstRow; // of its rows below, and one more for the end
    std::vector<VisibleRow> rows;
    int width = 0; // of the picture, for the chunks; none when nothing is known

    std::span<const VisibleRow> RowsOf(std::size_t order) const
    {
        return {rows.data() + firstRow[order], rows.data() + firstRow[order + 1]};
    }
};

// What shows of a shape depends only on what the shapes in front of it hide. Where none that came or went in front of
// it hides anything, or hid anything, that is as it was, and so is what shows of a shape that is as it was: its rows
// are taken from the band's memory rather than worked out again. One that came in place of one that went, as one that
// moved, counts only where what the two hide differs.
class VisibleRows {
public:
    // With `memory`, the rows of shapes that are as they were are taken from it, and it is told the shapes of this
    // picture; without it, every row is worked out and every chunk is touched.
    void Find(const Band& band, BandMemory* memory);
    // Hands this picture's rows to the band's memory, once they are painted.
    void Remember(BandMemory& memory);

    std::span<const VisibleRow> RowsOf(std::size_t order) const
    {
        return {rows.data() + firstRow[order], rows.data() + firstRow[order + 1]};
    }

    // From the front, shape after shape.
    std::vector<VisibleRow> rows;
    std::vector<std::uint32_t> firstRow; // of each shape's rows, and one more for the end
    // For each of the band's rows, the chunks where what shows may not be as in the last picture, and among them those
    // where it is not: where a shape that came, or one in other colours, shows.
    std::vector<std::uint64_t> touched;
    std::vector<std::uint64_t> certain;

private:
    // Pairs the band's shapes with those remembered by their outlines, in the same order.
    void MatchRemembered();
    // Where a shape that is as it was shows as it did, takes its rows from the memory, and says whether it did.
    bool TakeRemembered(std::size_t order, bool isRepainted);
    void WorkOutRows(std::size_t order, bool isRepainted);
    // Of the remembered shapes up to `end` that are not kept, what they showed must be painted again.
    void PassGone(std::size_t end);
    // Where what one shape that came hides differs from what the one that went in its place hid.
    void UnsettleChanges(std::span<const VisibleRow> was, std::span<const VisibleRow> is);
    // The coverage is worked out only once some row needs it, and then only from the rows before that: where nothing
    // came or went, no row does.
    void CoverAll();

    // These three are called for many rows of the band, and so write their bits unchecked.
    // What is hidden there may not be as it was.
    void Unsettle(int y, Span covered)
    {
        // The last picture may have been taller.
        if (!covered.IsEmpty() && y < band.bottom) {
            const std::uint64_t chunks = ChunksOf(covered, band.chunkShift);
            unsettled.data()[y - band.top] |= chunks;
            unsettledAnywhere |= chunks;
        }
    }
    // What shows there may not be as it was.
    void Touch(const VisibleRow& row)
    {
        if (row.y < band.bottom)
            touched.data()[row.y - band.top] |= ChunksOf(row.span, band.chunkShift);
    }
    // What shows there is not as it was.
    void Change(const VisibleRow& row)
    {
        if (row.y >= band.bottom)
            return;
        const std::uint64_t chunks = ChunksOf(row.span, band.chunkShift);
        touched.data()[row.y - band.top] |= chunks;
        certain.data()[row.y - band.top] |= chunks;
    }

    Band band;
    BandMemory* memory = nullptr;
    Coverage coverage;                // of the band's rows
    bool isCoverageReset = false;     // for this band
    std::size_t rowsCovered = 0;      // of the rows, those the coverage has had
    BandMemory next;                  // of the shapes, made while the memory is read, and then swapped into it
    std::vector<std::int32_t> sameAs; // for each of the band's shapes, its order in the memory, or -1
    std::vector<std::uint8_t> fates;  // for each remembered shape
    // For each of the band's shapes that came, the one that went in its place, whose rows it is compared with, or -1.
    std::vector<std::int32_t> inPlaceOf;
    std::size_t passed = 0; // of the remembered shapes, those that `PassGone` has seen to
    // For each of the band's rows, the chunks where shapes that came or went in front of the one at hand hide, or
    // hid, something.
    std::vector<std::uint64_t> unsettled;
    std::uint64_t unsettledAnywhere = 0; // in any of the rows
};

} // namespace saltmarrow::painting
