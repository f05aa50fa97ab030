#include "engine/render/Coverage.h"

#include <gtest/gtest.h>

#include <random>

namespace saltmarrow {
namespace {

// Trimming a span must leave it from its first to its last pixel that is not covered, however the two ends and the
// covered runs fall on the words: checked against each pixel of many random rows.
TEST(CoverageTest, TrimmingLeavesASpanFromItsFirstToItsLastOpenPixel)
{
    constexpr int kWidth = 200;
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        Coverage coverage;
        coverage.Reset(kWidth, 1);
        std::vector<bool> covered(kWidth);
        const int runs = int(random() % 6);
        for (int run = 0; run < runs; ++run) {
            const int first = int(random() % kWidth);
            const int end = std::min(kWidth, first + 1 + int(random() % 150));
            coverage.Cover(0, {first, end});
            for (int x = first; x < end; ++x)
                covered[x] = true;
        }
        const int first = int(random() % kWidth);
        const Span span{first, std::min(kWidth, first + int(random() % kWidth))};
        Span expected{span.end, span.first};
        for (int x = span.first; x < span.end; ++x) {
            if (!covered[x])
                expected = {std::min(expected.first, x), x + 1};
        }
        const Span trimmed = coverage.Trim(0, span);
        if (span.IsEmpty() || expected.IsEmpty()) {
            EXPECT_TRUE(trimmed.IsEmpty()) << "round " << round;
        } else {
            EXPECT_EQ(trimmed.first, expected.first) << "round " << round;
            EXPECT_EQ(trimmed.end, expected.end) << "round " << round;
        }
    }
}

} // namespace
} // namespace saltmarrow
