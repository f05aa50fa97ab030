#include "engine/render/SoftwareTarget.h"

#include <gtest/gtest.h>

namespace saltmarrow {
namespace {

// Opaque in the middle, see-through towards the edges, with a hole: every way of blending is exercised.
std::shared_ptr<Raster> Ring()
{
    auto raster = std::make_shared<Raster>(40, 30);
    for (int y = 0; y < raster->Height(); ++y) {
        for (int x = 0; x < raster->Width(); ++x) {
            const int edge = std::min({x, y, 39 - x, 29 - y});
            const std::uint32_t alpha = edge > 8 ? 0 : std::min(255, 60 + edge * 40);
            raster->Row(y)[x] = Premultiply(alpha << 24 | std::uint32_t(x * 6) << 16 | std::uint32_t(y * 8) << 8 | 90);
        }
    }
    return raster;
}

struct Frame {
    int width = 300;
    Vec2 copiedAt{45, 8};    // in front, on whole pixels
    Vec2 filteredAt{60, 10}; // behind it, turned and scaled
    float angle = 20;
    float alpha = 1;
    int boxLeft = 150;
    bool boxInFront = false;
    float backgroundRed = 0.1f;
};

void Paint(SoftwareTarget& target, const std::shared_ptr<Raster>& raster, const Frame& frame)
{
    const Box<float> whole{-0.5f, -0.5f, 40.5f, 30.5f};
    target.Begin(frame.width, 70, {frame.backgroundRed, 0.2f, 0.3f, 1});
    const auto box = [&] { target.FillBox({frame.boxLeft, 20, frame.boxLeft + 70, 45}, {0.9f, 0.5f, 0.1f, 0.6f}); };
    if (!frame.boxInFront)
        box();
    target.FillTriangle({{{{5, 2}, {1, 0, 0, 1}}, {{280, 30}, {0, 1, 0, 0.5f}}, {{40, 66}, {0, 0, 1, 1}}}});
    target.Draw(*raster, whole, Affine::Placement(frame.filteredAt, {2.3f, 1.7f}, frame.angle),
                {{1, 1, 1, frame.alpha}});
    target.Draw(*raster, whole, Affine::Translation(frame.copiedAt), {});
    target.Draw(*raster, whole, Affine::Translation({200, 30}), {{0.5f, 1, 1, 0.7f}, 0.3f});
    if (frame.boxInFront)
        box();
    target.End();
}

// A target keeps its last picture, and paints again only what has changed; the picture must come out as if it were
// painted afresh.
TEST(SoftwareTargetTest, APictureOverTheLastOneIsAsIfPaintedAfresh)
{
    const std::shared_ptr<Raster> raster = Ring();
    std::vector<Frame> frames(2);            // the second unchanged
    frames.push_back({.copiedAt = {48, 8}}); // the one in front moves, trimming the one behind
    frames.push_back({.copiedAt = {48, 8}, .filteredAt = {60.3f, 10}}); // the turned one moves a little
    frames.push_back({.copiedAt = {48, 8}, .filteredAt = {60.3f, 10}, .angle = 21, .alpha = 0.6f});
    frames.push_back({.copiedAt = {90, 40}, .boxLeft = 10});                     // across bands and chunks
    frames.push_back({.copiedAt = {90, 40}, .boxLeft = 10, .boxInFront = true}); // the same shapes in another order
    frames.push_back({.width = 250, .copiedAt = {90, 40}});                      // another size
    frames.push_back({.width = 250, .copiedAt = {91, 40}});
    // A picture that changes everywhere, and then a while of small changes: for a time they are painted whole,
    // and then compared again.
    frames.push_back({.width = 250, .copiedAt = {91, 40}, .backgroundRed = 0.4f});
    for (int step = 1; step <= 40; ++step)
        frames.push_back({.width = 250, .copiedAt = {91.0f + float(step % 3), 40}, .backgroundRed = 0.4f});

    SoftwareTarget kept;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        Paint(kept, raster, frames[i]);
        SoftwareTarget fresh;
        Paint(fresh, raster, frames[i]);
        ASSERT_EQ(kept.Pixels().size(), fresh.Pixels().size()) << "frame " << i;
        std::size_t wrong = 0;
        for (std::size_t pixel = 0; pixel < fresh.Pixels().size(); ++pixel)
            wrong += kept.Pixels()[pixel] != fresh.Pixels()[pixel];
        EXPECT_EQ(wrong, 0u) << "frame " << i;
    }
}

// Shapes are kept from one picture to the next in blocks of room; a picture of many needs several, and a raster that
// its owner lets go of before the picture is painted must still be there to paint from.
TEST(SoftwareTargetTest, ManyShapesAndRastersLetGoOfBeforeThePaintingComeOutWhole)
{
    const auto paint = [](SoftwareTarget& target, int frame, bool letGo) {
        target.Begin(320, 200, {0, 0, 0, 1});
        for (int i = 0; i < 3000; ++i) {
            const int x = (i * 37 + frame) % 310, y = (i * 11) % 190;
            target.FillBox({x, y, x + 6, y + 5}, {float(i % 7) / 7, float(i % 5) / 5, 0.5f, 0.5f});
        }
        std::shared_ptr<Raster> raster = Ring();
        target.Draw(*raster, {-0.5f, -0.5f, 40.5f, 30.5f}, Affine::Placement({100.0f + frame, 90}, {1.5f, 1}, 10), {});
        if (letGo)
            raster.reset();
        target.End();
    };
    SoftwareTarget kept;
    for (int frame = 0; frame < 3; ++frame) {
        paint(kept, frame, true);
        SoftwareTarget fresh;
        paint(fresh, frame, false);
        EXPECT_EQ(kept.Pixels(), fresh.Pixels()) << "frame " << frame;
    }
}

} // namespace
} // namespace saltmarrow
