// What the shapes at the back of a band paint, where they have stayed as they are for some pictures.
#pragma once

#include "engine/render/BandRows.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace saltmarrow::painting {

struct BandMemory;

// On an island, the sea and the shallows under the waves. Wherever anything in front changes, the base is copied back
// rather than painted again, shape over shape. Only shapes that paint a pixel alike wherever their rows begin are
// kept in it: what they paint of a row that shows is then what they paint of it whole.
class BandBase {
public:
    // How many of the band's shapes at the back the base holds, once it is made anew if they have stayed as they are,
    // by `memory` of the last picture, for long enough.
    std::size_t Ready(const Band& band, const BandMemory& memory, std::uint32_t* scratchRow);
    // Copies the base into the chunks of the band's rows that changed, and says how many pixels that was; it must hold
    // some shapes.
    std::int64_t CopyInto(const Band& band, const std::vector<std::uint64_t>& changed, std::uint32_t* rows,
                          int pitch) const;

private:
    std::vector<std::uint64_t> outlines; // of its shapes, from the back
    std::vector<std::uint64_t> prints;
    std::vector<std::uint32_t> pixels; // of the band's rows, a picture's width apart
    int width = 0;                     // of the picture; none while it holds nothing
    int quietPictures = 0;             // in a row, in which enough shapes at the back stayed as they were
};

} // namespace saltmarrow::painting
