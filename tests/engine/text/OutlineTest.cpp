/*
 * Holds OutlineCoverage to a pixel-by-pixel reference: Letters draws a repeatable random plane of
 * ink, both outline it, and the bytes must match exactly. Blank and undersized planes are checked
 * apart from that.
 */
#include "engine/text/Outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace saltmarrow {
namespace {

// The outline as its definition reads: every inked pixel of the square about each pixel, one by one.
std::vector<std::uint8_t> OutlineByHand(const InkPlane& ink, float radius)
{
    // The plane carries a margin of reach pixels on each side, so the square about an output pixel
    // stays inside it and the result is smaller by twice the reach.
    const int reach = int(std::ceil(radius));
    const int width = ink.width - 2 * reach;
    const int height = ink.height - 2 * reach;
    std::vector<std::uint8_t> coverage;
    for (int y = reach; y < reach + height; ++y) {
        for (int x = reach; x < reach + width; ++x) {
            int best = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    // At radius 1.5 a pixel at distance 1 gains 127, so ink of 255 reaches 382 and
                    // is capped at 255, while one at distance 2 loses 127. The cast cuts toward
                    // zero, which an exact match has to reproduce.
                    const int bonus = static_cast<int>((radius - std::sqrt(float(dx * dx + dy * dy))) * 255);
                    const int alpha = ink.coverage[(y + dy) * ink.width + x + dx];
                    best = std::max(best, alpha > 0 ? alpha + bonus : 0);
                }
            }
            coverage.push_back(std::uint8_t(std::min(best, 255)));
        }
    }
    return coverage;
}

// Letters of a sort: solid strokes with soft edges, lone specks of faint ink, and a wide empty margin.
InkPlane Letters(int width, int height, unsigned seed)
{
    InkPlane ink{width, height, std::vector<std::uint8_t>(std::size_t(width) * height)};
    std::mt19937 random(seed);
    const auto at = [&](int x, int y) -> std::uint8_t& { return ink.coverage[std::size_t(y) * width + x]; };
    for (int stroke = 0; stroke < 4; ++stroke) {
        // Ink starts at least 12 pixels from the edge, beyond the reach of 9 that the largest
        // tested radius, 8.6, needs.
        const int x0 = 12 + int(random() % (width - 24)), y0 = 12 + int(random() % (height - 24));
        const int length = 3 + int(random() % 12);
        const bool across = random() % 2;
        for (int i = 0; i < length; ++i) {
            const int x = std::min(across ? x0 + i : x0, width - 13), y = std::min(across ? y0 : y0 + i, height - 13);
            at(x, y) = 255;
            at(across ? x : x + 1, across ? y + 1 : y) = std::uint8_t(random() % 256);
        }
    }
    for (int speck = 0; speck < 6; ++speck)
        at(12 + int(random() % (width - 24)), 12 + int(random() % (height - 24))) = std::uint8_t(1 + random() % 60);
    return ink;
}

TEST(OutlineTest, CoversExactlyWhatEveryInkedPixelNearbyGives)
{
    for (const float radius : {0.4f, 1.0f, 1.5f, 2.7f, 3.33f, 5.0f, 8.6f}) {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            const InkPlane ink = Letters(60, 44, seed);
            ASSERT_EQ(OutlineCoverage(ink, radius), OutlineByHand(ink, radius)) << radius << " " << seed;
        }
    }
}

TEST(OutlineTest, NoInkNoOutlineAndATooSmallPlaneGivesNothing)
{
    const InkPlane blank{20, 20, std::vector<std::uint8_t>(400)};
    EXPECT_EQ(OutlineCoverage(blank, 3), std::vector<std::uint8_t>(14 * 14));
    // 6 - 2 * 3 leaves no pixel to cover, even with full ink.
    EXPECT_TRUE(OutlineCoverage({6, 6, std::vector<std::uint8_t>(36, 255)}, 3).empty());
}

} // namespace
} // namespace saltmarrow
