#include "engine/render/VisibleRows.h"

#include <algorithm>
#include <utility>

namespace saltmarrow::painting {
namespace {

// What became of a remembered shape.
enum Fate : std::uint8_t { kGone, kKept, kReplaced };

bool IsSame(Span a, Span b)
{
    return (a.first == b.first && a.end == b.end) || (a.IsEmpty() && b.IsEmpty());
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

void VisibleRows::Find(const Band& at, BandMemory* remembered)
{
    band = at;
    memory = remembered;
    isCoverageReset = false;
    rowsCovered = 0;
    passed = 0;
    rows.clear();
    firstRow.clear();
    if (memory) {
        MatchRemembered();
    } else {
        sameAs.assign(band.shapes.size(), -1);
        inPlaceOf.assign(band.shapes.size(), -1);
    }
    unsettled.assign(band.Rows(), 0);
    unsettledAnywhere = 0;
    touched.assign(band.Rows(), memory ? 0 : kAllChunks);
    certain.assign(band.Rows(), 0);
    next.outlines.clear();
    next.prints.clear();

    for (std::size_t order = 0; order < band.shapes.size(); ++order) {
        const Shape& shape = *band.shapes[order];
        const std::int32_t was = sameAs[order];
        if (was >= 0)
            PassGone(was + 1);
        // One that shows as it did but in other colours is painted again wherever it shows.
        const bool isRepainted = was >= 0 && memory->prints[was] != shape.fingerprint;
        firstRow.push_back(std::uint32_t(rows.size()));
        next.outlines.push_back(shape.outline);
        next.prints.push_back(shape.fingerprint);
        if (!TakeRemembered(order, isRepainted))
            WorkOutRows(order, isRepainted);
    }
    firstRow.push_back(std::uint32_t(rows.size()));

    if (memory) {
        PassGone(memory->outlines.size());
        // The rows themselves go into it once they are painted.
        std::swap(memory->outlines, next.outlines);
        std::swap(memory->prints, next.prints);
    }
}

void VisibleRows::Remember(BandMemory& memory)
{
    std::swap(memory.rows, rows);
    std::swap(memory.firstRow, firstRow);
}

void VisibleRows::MatchRemembered()
{
    // Most shapes are as they were, in the same order, and the others are mostly in place of one that was: so the two
    // lists are walked side by side, looking a little ahead in the old one for shapes that came or went.
    constexpr std::size_t kLookAhead = 8;
    const std::uint64_t* const was = memory->outlines.data(); // unchecked, as it is looked through for every shape
    const std::size_t wasCount = memory->outlines.size();
    fates.assign(wasCount, kGone);
    sameAs.assign(band.shapes.size(), -1);
    std::size_t nextOld = 0;
    for (std::size_t order = 0; order < band.shapes.size() && nextOld < wasCount; ++order) {
        const std::uint64_t print = band.shapes[order]->outline;
        const std::size_t end = std::min(wasCount, nextOld + kLookAhead);
        for (std::size_t old = nextOld; old < end; ++old) {
            if (was[old] == print) {
                sameAs[order] = std::int32_t(old);
                fates[old] = kKept;
                nextOld = old + 1;
                break;
            }
        }
    }
    // A shape that came between two that are kept is taken to be in place of one that went between them, as one that
    // moved. What either hides is as it was wherever both hide it.
    inPlaceOf.assign(band.shapes.size(), -1);
    nextOld = 0;
    for (std::size_t order = 0; order < band.shapes.size(); ++order) {
        if (sameAs[order] >= 0) {
            nextOld = sameAs[order] + 1;
        } else if (nextOld < wasCount && fates[nextOld] == kGone) {
            inPlaceOf[order] = std::int32_t(nextOld);
            fates[nextOld++] = kReplaced;
        }
    }
}

bool VisibleRows::TakeRemembered(std::size_t order, bool isRepainted)
{
    const std::int32_t was = sameAs[order];
    if (was < 0)
        return false;
    const Shape& shape = *band.shapes[order];
    const std::uint64_t chunks = ColumnChunks(shape, band.chunkShift);
    if ((unsettledAnywhere & chunks) && AnyOf(unsettled, BandRowsOf(shape, band), chunks))
        return false;
    const std::span<const VisibleRow> remembered = memory->RowsOf(was);
    rows.insert(rows.end(), remembered.begin(), remembered.end());
    if (isRepainted) {
        for (const VisibleRow& row : remembered)
            Change(row);
    }
    return true;
}

void VisibleRows::WorkOutRows(std::size_t order, bool isRepainted)
{
    const Shape& shape = *band.shapes[order];
    const Span columns{shape.bounds.left, shape.bounds.right};
    const Span bandRows = BandRowsOf(shape, band);
    const std::uint64_t chunks = ColumnChunks(shape, band.chunkShift);
    const int chunkShift = band.chunkShift;
    const std::int32_t was = sameAs[order];
    const std::span<const VisibleRow> rememberedRows = was < 0 ? std::span<const VisibleRow>() : memory->RowsOf(was);
    const VisibleRow* remembered = rememberedRows.data();
    const VisibleRow* const rememberedEnd = remembered + rememberedRows.size();
    // Unchecked, as it is read for every row of the band.
    const std::uint64_t* const unsettledRows = unsettled.data();
    for (int y = bandRows.first + band.top; y < bandRows.end + band.top; ++y) {
        while (remembered != rememberedEnd && remembered->y < y)
            ++remembered;
        const VisibleRow* const before = remembered != rememberedEnd && remembered->y == y ? remembered : nullptr;
        // What shows of a row is from the first to the last pixel that is inked and not hidden. Where what came or
        // went hides, or hid, something only in chunks between those of its two ends, they stay, and so does the row.
        const std::uint64_t unsettledHere = unsettledRows[y - band.top] & chunks;
        if (was >= 0 && (!unsettledHere ||
                         (before && !(unsettledHere & ChunksOf({columns.first, before->span.first + 1}, chunkShift)) &&
                          !(unsettledHere & ChunksOf({before->span.end - 1, columns.end}, chunkShift))))) {
            if (before) {
                rows.push_back(*before);
                if (isRepainted)
                    Change(*before);
            }
            continue;
        }
        CoverAll();
        const auto [inked, solid] = shape.InkOf(y);
        const Span visible = coverage.Trim(y - band.top, inked.Intersection(columns));
        const Span covered = solid.Intersection(visible);
        // Mostly what came or went in front hides nothing of it, and then what shows of it is as it was.
        if (before && !isRepainted && !visible.IsEmpty() && IsSame(visible, before->span) &&
            IsSame(covered, before->covered)) {
            rows.push_back(*before);
            continue;
        }
        if (before)
            Touch(*before);
        if (!visible.IsEmpty()) {
            rows.push_back({std::int16_t(y), visible, covered});
            if (was < 0 || isRepainted)
                Change(rows.back());
            else
                Touch(rows.back());
            if (was < 0 && inPlaceOf[order] < 0)
                Unsettle(y, covered);
        }
    }
    if (was < 0 && inPlaceOf[order] >= 0)
        UnsettleChanges(memory->RowsOf(inPlaceOf[order]), {rows.data() + firstRow[order], rows.data() + rows.size()});
}

void VisibleRows::PassGone(std::size_t end)
{
    for (; passed < end; ++passed) {
        if (fates[passed] == kKept)
            continue;
        for (const VisibleRow& row : memory->RowsOf(passed)) {
            // What one that replaced it hides is worked out along with that.
            if (fates[passed] == kGone)
                Unsettle(row.y, row.covered);
            Touch(row);
        }
    }
}

void VisibleRows::UnsettleChanges(std::span<const VisibleRow> was, std::span<const VisibleRow> is)
{
    // Both are in the order of their rows.
    auto before = was.begin();
    auto now = is.begin();
    while (before != was.end() || now != is.end()) {
        if (now == is.end() || (before != was.end() && before->y < now->y)) {
            Unsettle(before->y, before->covered);
            ++before;
        } else if (before == was.end() || now->y < before->y) {
            Unsettle(now->y, now->covered);
            ++now;
        } else {
            const Span a = before->covered;
            const Span b = now->covered;
            if (a.IsEmpty() || b.IsEmpty() || a.end <= b.first || b.end <= a.first) {
                Unsettle(now->y, a);
                Unsettle(now->y, b);
            } else {
                Unsettle(now->y, {std::min(a.first, b.first), std::max(a.first, b.first)});
                Unsettle(now->y, {std::min(a.end, b.end), std::max(a.end, b.end)});
            }
            ++before;
            ++now;
        }
    }
}

void VisibleRows::CoverAll()
{
    if (!isCoverageReset) {
        coverage.Reset(band.width, band.Rows());
        isCoverageReset = true;
    }
    for (; rowsCovered < rows.size(); ++rowsCovered) {
        const VisibleRow& row = rows[rowsCovered];
        coverage.Cover(row.y - band.top, row.covered);
    }
}

} // namespace saltmarrow::painting
