// The coverage of the outline drawn round a text's letters.
#pragma once

#include <cstdint>
#include <vector>

namespace saltmarrow {

// The ink of a layer, one byte of coverage a pixel, row after row.
struct InkPlane {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// For each pixel at least `reach` = ceil(radius) inside the plane's edges, row after row, how much an outline of
// `radius` round the ink covers it: the most that any inked pixel near it gives, its own coverage plus 255 for each
// pixel by which it lies within the radius (less for each by which it lies beyond), at most 255. The work grows with
// the plane's area and with the radius, not with its square: only pixels near the edge of the outline look about them.
std::vector<std::uint8_t> OutlineCoverage(const InkPlane& ink, float radius);

} // namespace saltmarrow
