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

} // namespace
} // namespace saltmarrow
