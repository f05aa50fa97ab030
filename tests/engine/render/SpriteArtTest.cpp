#include "engine/render/SpriteArt.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace saltmarrow {
namespace {

// 100 x 50 sprites; "wide" is the one that is shown, "other" the one that stops being shown.
class SpriteArtTest : public EngineTest {
protected:
    SpriteArtTest()
    {
        for (const char* name : {"wide", "other"})
            WriteResource(fmt::format("Sprites/Test/{}.svg", name),
                          R"(<svg width="100" height="50"><rect width="100" height="50" fill="#3080c0"/>)"
                          R"(<circle cx="50" cy="25" r="20" fill="#f0a000" opacity="0.5"/></svg>)");
    }

    static SpriteArt& Art(const char* name) { return Sprite::Get(name).Art(); }
    static std::int64_t ScreenPixels() { return std::int64_t(Screen::Width()) * Screen::Height(); }
};

TEST_F(SpriteArtTest, AZoomIsDrawnFromRastersNoLargerThanItNeedsAndSettlesOnTheExactSize)
{
    SpriteArt& art = Art("wide");
    SpriteArt::BeginFrame();
    art.Exact(0.5f);
    // Zooming in from 50 to 400 pixels wide, a little each frame.
    for (float scale = 0.5f; scale < 4; scale *= 1.05f) {
        SpriteArt::BeginFrame();
        const ScaledRaster drawn = art.Settled(scale);
        ASSERT_LE(drawn.raster->Width(), std::round(100 * scale) + 1) << "at " << scale;
    }
    bool isExact = false;
    for (int frame = 0; frame < 10 && !isExact; ++frame) {
        SpriteArt::BeginFrame();
        isExact = art.IsExact(art.Settled(4), 4);
    }
    EXPECT_TRUE(isExact);
    EXPECT_EQ(art.Settled(4).raster->Width(), 400);
}

TEST_F(SpriteArtTest, RastersNoLongerShownAreLetGoWhileThoseShownFillTheRoom)
{
    // A quarter of a screen that is drawn once.
    const float quarter = std::sqrt(ScreenPixels() / 4.0f / 5000);
    SpriteArt::BeginFrame();
    Art("other").Exact(quarter);
    const std::int64_t unused = SpriteArt::HeldPixels();
    ASSERT_GT(unused, ScreenPixels() / 5);

    // A little shown: it is kept, to be drawn again soon.
    for (int frame = 0; frame < 3; ++frame) {
        SpriteArt::BeginFrame();
        Art("wide").Exact(quarter / 2);
    }
    EXPECT_GE(SpriteArt::HeldPixels(), unused);

    // Much shown, such as when zoomed in: it goes.
    std::int64_t shown = 0;
    for (int frame = 0; frame < 3; ++frame) {
        SpriteArt::BeginFrame();
        shown = 0;
        for (const float times : {5, 6, 7}) {
            const Raster& raster = *Art("wide").Exact(times * quarter / 2).raster;
            shown += std::int64_t(raster.Width()) * raster.Height();
        }
    }
    SpriteArt::BeginFrame();
    ASSERT_GT(shown, 4 * ScreenPixels());
    EXPECT_LE(SpriteArt::HeldPixels(), shown + ScreenPixels() / 100);
}

TEST_F(SpriteArtTest, APictureLargerThanTheScreenStretchedFromARasterMadeForItIsTheSameAsFromOneKept)
{
    SpriteArt::BeginFrame();
    // Kept, since it was made before, and so read with no room given back.
    const auto source = Art("other").Exact(16.5f).raster;
    const auto kept = Art("other").Stretched(1650, 800, 1);
    const auto madeForIt = Art("wide").Stretched(1650, 800, 1);
    ASSERT_GT(std::int64_t(madeForIt->Width()) * madeForIt->Height(), ScreenPixels());
    ASSERT_EQ(madeForIt->Size(), kept->Size());
    for (int y = 0; y < kept->Height(); ++y) {
        ASSERT_TRUE(std::equal(kept->Row(y), kept->Row(y) + kept->Width(), madeForIt->Row(y))) << "row " << y;
    }
    // The raster made for it is not held.
    const auto pixels = [](const Raster& raster) { return std::int64_t(raster.Width()) * raster.Height(); };
    EXPECT_EQ(SpriteArt::HeldPixels(), pixels(*source) + pixels(*kept) + pixels(*madeForIt));
}

TEST_F(SpriteArtTest, ANewBackdropLetsGoOfTheLargeRastersOfTheSceneBeforeItAtOnce)
{
    // The last frame of a scene: a large picture and a small one, and the sea.
    SpriteArt::BeginFrame();
    Art("wide").Exact(8);
    const auto small = Art("wide").Exact(0.5f).raster;
    const auto sea = Art("other").Exact(9).raster;
    // The next draws the sea again, and then a loading screen.
    SpriteArt::BeginFrame();
    Art("other").Exact(9);
    const auto backdrop = Art("wide").Stretched(Screen::Width() + 100, Screen::Height() + 100, 1);

    const auto pixels = [](const Raster& raster) { return std::int64_t(raster.Width()) * raster.Height(); };
    EXPECT_EQ(SpriteArt::HeldPixels(), pixels(*small) + pixels(*sea) + pixels(*backdrop));
}

// A picture with much clear room around it: only the pages of its rows that hold something take memory, and each of
// those is where it belongs.
TEST_F(SpriteArtTest, TheClearEndsOfARastersRowsTakeNoMemory)
{
    WriteResource("Sprites/Test/corner.svg",
                  R"(<svg width="1000" height="1000">)"
                  R"(<rect x="600" y="900" width="200" height="100" fill="#3080c0"/></svg>)");
    SpriteArt::BeginFrame();
    const auto raster = Art("corner").Exact(1).raster;
    ASSERT_EQ(raster->Size(), Vec2(1000, 1000));
#ifdef __linux__
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto residentPages = [&](int firstRow, int endRow) {
        const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(raster->Row(firstRow)) + page - 1) & ~(page - 1);
        const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(raster->Row(endRow)) & ~(page - 1);
        std::vector<unsigned char> resident((end - start) / page);
        EXPECT_EQ(mincore(reinterpret_cast<void*>(start), end - start, resident.data()), 0);
        return std::ranges::count_if(resident, [](unsigned char flags) { return flags & 1; });
    };
    EXPECT_EQ(residentPages(0, 895), 0);
    EXPECT_GT(residentPages(900, 1000), 0);
#endif
    for (const auto& [x, y, isInked] : {std::tuple{590, 950, false},
                                        {610, 950, true},
                                        {790, 999, true},
                                        {810, 950, false},
                                        {700, 890, false},
                                        {700, 910, true}}) {
        EXPECT_EQ(raster->Row(y)[x] != 0, isInked) << x << ", " << y;
    }
    EXPECT_EQ(raster->Row(950)[610], raster->Row(950)[700]);
}

} // namespace
} // namespace saltmarrow
