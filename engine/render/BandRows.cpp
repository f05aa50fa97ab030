#include "engine/render/BandRows.h"

namespace saltmarrow::painting {

void RowsAny::Make(const std::vector<std::uint64_t>& bitsOfRows)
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

} // namespace saltmarrow::painting
