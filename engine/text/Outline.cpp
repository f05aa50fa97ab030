#include "engine/text/Outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace saltmarrow {
namespace {

constexpr double kFar = 1e15;

struct Offset {
    int squared;
    int dx, dy;
    int bonus;
};

// A pixel's coverage tells how far past its centre the edge lies, and so an inked pixel this far off gives its own
// coverage and this much more.
int Bonus(float radius, int squaredDistance)
{
    return static_cast<int>((radius - std::sqrt(float(squaredDistance))) * 255);
}

// Every offset within the square of the reach, nearest first.
std::vector<Offset> OffsetsByDistance(float radius, int reach)
{
    std::vector<Offset> offsets;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx)
            offsets.push_back({dx * dx + dy * dy, dx, dy, Bonus(radius, dx * dx + dy * dy)});
    }
    std::ranges::stable_sort(offsets, {}, &Offset::squared);
    return offsets;
}

// The squared distance from each pixel to the nearest inked one, exact, in two passes of lower envelopes of
// parabolas: down the columns and then along the rows.
std::vector<double> SquaredDistancesToInk(const InkPlane& ink)
{
    const int width = ink.width;
    const int height = ink.height;
    std::vector<double> distances(std::size_t(width) * height);
    for (int x = 0; x < width; ++x) {
        double gap = kFar;
        for (int y = 0; y < height; ++y) {
            gap = ink.coverage[std::size_t(y) * width + x] > 0 ? 0 : gap + 1;
            distances[std::size_t(y) * width + x] = gap;
        }
        gap = kFar;
        for (int y = height - 1; y >= 0; --y) {
            double& here = distances[std::size_t(y) * width + x];
            gap = here == 0 ? 0 : gap + 1;
            here = std::min(here, gap);
            here = here >= kFar / 2 ? kFar : here * here;
        }
    }

    std::vector<double> row(width);
    std::vector<int> parabolas(width);
    std::vector<double> starts(width + 1);
    for (int y = 0; y < height; ++y) {
        double* const line = distances.data() + std::size_t(y) * width;
        std::copy_n(line, width, row.begin());
        const auto meeting = [&](int q, int p) {
            return ((row[q] + double(q) * q) - (row[p] + double(p) * p)) / (2.0 * q - 2.0 * p);
        };
        int last = 0;
        parabolas[0] = 0;
        starts[0] = -std::numeric_limits<double>::infinity();
        starts[1] = std::numeric_limits<double>::infinity();
        for (int q = 1; q < width; ++q) {
            double from = meeting(q, parabolas[last]);
            while (last > 0 && from <= starts[last])
                from = meeting(q, parabolas[--last]);
            parabolas[++last] = q;
            starts[last] = from;
            starts[last + 1] = std::numeric_limits<double>::infinity();
        }
        for (int x = 0, at = 0; x < width; ++x) {
            while (starts[at + 1] < x)
                ++at;
            const int p = parabolas[at];
            line[x] = double(x - p) * (x - p) + row[p];
        }
    }
    return distances;
}

} // namespace

std::vector<std::uint8_t> OutlineCoverage(const InkPlane& ink, float radius)
{
    const int reach = int(std::ceil(radius));
    const int width = ink.width - 2 * reach;
    const int height = ink.height - 2 * reach;
    if (width <= 0 || height <= 0)
        return {};
    std::vector<std::uint8_t> coverage(std::size_t(width) * height);
    const std::vector<Offset> offsets = OffsetsByDistance(radius, reach);
    const std::vector<double> distances = SquaredDistancesToInk(ink);
    // Ink farther off than this gives nothing, whatever its coverage.
    const int beyondReach = (reach + 1) * (reach + 1);

    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at = std::size_t(y + reach) * ink.width + (x + reach);
            const double nearest = distances[at];
            if (nearest >= beyondReach)
                continue;
            const int bonus = Bonus(radius, int(nearest));
            if (1 + bonus >= 255) {
                coverage[std::size_t(y) * width + x] = 255;
                continue;
            }
            // Nearer offsets hold no ink, and farther ones give less and less.
            int best = 0;
            auto offset = std::ranges::lower_bound(offsets, int(nearest), {}, &Offset::squared);
            for (; offset != offsets.end() && 255 + offset->bonus > best && best < 255; ++offset) {
                const int alpha = ink.coverage[at + std::ptrdiff_t(offset->dy) * ink.width + offset->dx];
                if (alpha > 0)
                    best = std::max(best, alpha + offset->bonus);
            }
            coverage[std::size_t(y) * width + x] = std::uint8_t(std::min(best, 255));
        }
    }
    return coverage;
}

} // namespace saltmarrow
