// Which pixels of a picture are already hidden behind something opaque, a bit for each.
#pragma once

#include "engine/render/Raster.h"

namespace saltmarrow {

// Every span must lie within the picture.
class Coverage {
public:
    void Reset(int width, int height);
    void Cover(int y, Span span);
    // The span without the covered pixels at its two ends.
    Span Trim(int y, Span span) const;

private:
    int wordsPerRow = 0;
    std::vector<std::uint64_t> uncovered;
};

} // namespace saltmarrow
