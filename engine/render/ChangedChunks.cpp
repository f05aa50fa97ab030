#include "engine/render/ChangedChunks.h"

#include "engine/render/VisibleRows.h"

#include <bit>

namespace saltmarrow::painting {
namespace {

// Of a chunk that was painted again for certain, without working out its fingerprint: it matches none.
constexpr std::uint64_t kUnknownPrint = 0xbb67ae8584caa73b;
// Odd, so that multiplying by it loses nothing.
constexpr std::uint64_t kSpread = 0x9e3779b97f4a7c15;

std::uint64_t Words(Span span)
{
    return std::uint32_t(span.first) | std::uint64_t(std::uint32_t(span.end)) << 32;
}

} // namespace

void ChangedChunks::Find(const Band& band, const VisibleRows& visible, std::uint64_t* held, bool holdsLastPicture)
{
    const int chunkShift = band.chunkShift;
    const int chunks = ((band.width - 1) >> chunkShift) + 1;
    const int rows = band.Rows();
    const std::uint64_t everywhere = kAllChunks >> (64 - chunks);
    // Where nothing shows otherwise than in the last picture, the fingerprints held are still right; without them,
    // every chunk is looked at.
    const auto touched = [&](int y) { return holdsLastPicture ? visible.touched[y] : everywhere; };
    // Where what shows is known to have changed, it is painted again without working out the fingerprint.
    unknown.resize(rows);
    for (int y = 0; y < rows; ++y)
        unknown[y] = touched(y) & ~visible.certain[y];
    chunkPrints.assign(std::size_t(rows) * chunks, kBlankPrint);
    any.Make(unknown);
    const std::uint64_t* const unknownRows = unknown.data(); // unchecked, as it is read for every row
    for (std::size_t order = 0; order < band.shapes.size(); ++order) {
        const Shape& shape = *band.shapes[order];
        if (!any.Of(BandRowsOf(shape, band), ColumnChunks(shape, chunkShift)))
            continue;
        for (const VisibleRow& row : visible.RowsOf(order)) {
            std::uint64_t* prints = chunkPrints.data() + std::ptrdiff_t(row.y - band.top) * chunks;
            for (std::uint64_t left = ChunksOf(row.span, chunkShift) & unknownRows[row.y - band.top]; left;
                 left &= left - 1) {
                const int chunk = std::countr_zero(left);
                const Span painted = row.span.Intersection({chunk << chunkShift, (chunk + 1) << chunkShift});
                std::uint64_t print = shape.fingerprint + Words(painted) * kSpread;
                if (!shape.paintsAnySpanAlike)
                    print = Mix(print, std::uint32_t(row.span.first));
                prints[chunk] = Mix(prints[chunk], print);
            }
        }
    }
    changed.assign(rows, 0);
    const std::uint64_t* prints = chunkPrints.data();
    for (int y = 0; y < rows; ++y, held += chunks, prints += chunks) {
        changed[y] = touched(y) & visible.certain[y] & everywhere;
        for (std::uint64_t left = changed[y]; left; left &= left - 1)
            held[std::countr_zero(left)] = kUnknownPrint;
        for (std::uint64_t left = unknown[y] & everywhere; left; left &= left - 1) {
            const int chunk = std::countr_zero(left);
            if (!holdsLastPicture || prints[chunk] != held[chunk]) {
                changed[y] |= std::uint64_t{1} << chunk;
                held[chunk] = prints[chunk];
            }
        }
        count += std::popcount(changed[y]);
    }
}

} // namespace saltmarrow::painting
