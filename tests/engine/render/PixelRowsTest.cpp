#include "engine/render/PixelRows.h"
#include "engine/render/Raster.h"

#include <gtest/gtest.h>

#include <vector>

namespace saltmarrow {
namespace {

// Covering an opaque row must come out exactly as blending it would, in every lane of the wide loop and the narrow
// tail, whatever was below and however it is tinted.
TEST(PixelRowsTest, CoveringAnOpaqueRowIsBlendingItWithoutLookingBelow)
{
    const RowTint tints[] = {{}, {.red = 128, .green = 200, .blue = 77}, {.red = 256, .green = 90, .white = 70}};
    std::vector<std::uint32_t> source(41);
    std::vector<std::uint32_t> below(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        source[i] =
            0xff000000 | std::uint32_t(i * 6) << 16 | std::uint32_t(255 - i * 5) << 8 | std::uint32_t(i * 37 % 256);
        below[i] = Premultiply(std::uint32_t(i * 40 % 256) << 24 | 0x80c020);
    }
    for (const RowTint& tint : tints) {
        for (const int count : {0, 1, 7, 8, 9, 16, 23, 41}) {
            std::vector<std::uint32_t> blended = below;
            std::vector<std::uint32_t> covered = below;
            BlendRow(blended.data(), source.data(), count, tint);
            CoverRow(covered.data(), source.data(), count, tint);
            EXPECT_EQ(covered, blended) << count << " pixels, red " << tint.red << ", white " << tint.white;
        }
    }
}

// A part of a row that walks through a picture or a gradient must come out as that part of the whole row does, so
// that a row can be painted again only where it changed: in the wide loop, in the narrow tail, and across the two.
TEST(PixelRowsTest, APartOfARowIsAsThatPartOfTheWholeRow)
{
    Raster picture(30, 8);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.Row(y)[x] = Premultiply(std::uint32_t(90 + x * 5) << 24 | std::uint32_t(x * 8) << 16 |
                                            std::uint32_t(y * 40) << 8 | std::uint32_t(x * y * 7 % 256));
    // Turned and scaled, in 16.16 fixed point.
    const SampleWalk walk{picture.Row(0), picture.Stride(), 20000, 30000, 41000, 9000};
    constexpr int kWhole = 37;
    std::vector<std::uint32_t> sampled(kWhole);
    std::vector<std::uint32_t> shaded(kWhole);
    const Color start{0.1f, 0.9f, 0.3f, 0.2f};
    const Color step{0.021f, -0.017f, 0.013f, 0.019f};
    SampleRow(sampled.data(), walk, kWhole);
    GradientRow(shaded.data(), start, step, kWhole);
    for (const auto& [skip, count] : {std::pair{0, 5}, {3, 4}, {1, 8}, {5, 9}, {7, 30}, {29, 8}, {36, 1}}) {
        std::vector<std::uint32_t> part(count);
        SampleRow(part.data(), walk, count, skip);
        EXPECT_EQ(part, std::vector(sampled.begin() + skip, sampled.begin() + skip + count)) << skip << "+" << count;
        GradientRow(part.data(), start, step, count, skip);
        EXPECT_EQ(part, std::vector(shaded.begin() + skip, shaded.begin() + skip + count)) << skip << "+" << count;
    }
}

} // namespace
} // namespace saltmarrow
