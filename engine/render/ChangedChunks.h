// Finds which chunks of a band's rows show something other than they did in the last picture.
#pragma once

#include "engine/render/BandRows.h"

#include <cstdint>
#include <vector>

namespace saltmarrow::painting {

class VisibleRows;

// A chunk's pixels are as they were if the same shapes show in it, in the same order, and each paints the same pixels
// there: the same part of them, and, for one that does not paint any span alike, from a row that begins where it did.
// So each chunk has a fingerprint of what shows in it, which is compared with the one of the last picture.
class ChangedChunks {
public:
    // `held` has a fingerprint for each chunk of the band's rows, of the last picture where `holdsLastPicture`, and is
    // given those of this one. Only chunks that `visible` touched are looked at.
    void Find(const Band& band, const VisibleRows& visible, std::uint64_t* held, bool holdsLastPicture);
    // Where nothing is compared, every chunk is painted.
    void All(const Band& band) { changed.assign(band.Rows(), kAllChunks); }

    // For each of the band's rows, a bit for each chunk that must be painted again.
    std::vector<std::uint64_t> changed;
    std::int64_t count = 0; // of the chunks changed, in all bands found since it was last set to none

private:
    // For each of the band's rows, the chunks touched where what shows is not known to have changed.
    std::vector<std::uint64_t> unknown;
    RowsAny any;                            // of `unknown`
    std::vector<std::uint64_t> chunkPrints; // for each chunk of each of the band's rows
};

} // namespace saltmarrow::painting
