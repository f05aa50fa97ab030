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
    int height = 70;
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
    target.Begin(frame.width, frame.height, {frame.backgroundRed, 0.2f, 0.3f, 1});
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

// Paints each frame over the last, and afresh, and compares the two.
template <class Frame, class PaintFrame>
void ExpectEachAsIfPaintedAfresh(const std::vector<Frame>& frames, const PaintFrame& paint)
{
    SoftwareTarget kept;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        paint(kept, frames[i]);
        SoftwareTarget fresh;
        paint(fresh, frames[i]);
        EXPECT_EQ(kept.Pixels(), fresh.Pixels()) << "frame " << i;
    }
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
    frames.push_back({.copiedAt = {90, 40}, .boxLeft = 14});                     // only the one at the back moves
    frames.push_back({.copiedAt = {90, 40}, .boxLeft = 14, .boxInFront = true});
    frames.push_back({.width = 250, .copiedAt = {90, 40}}); // another size
    frames.push_back({.width = 250, .copiedAt = {91, 40}});
    frames.push_back({.width = 250, .height = 60, .copiedAt = {91, 40}}); // only shorter, and then taller again
    frames.push_back({.width = 250, .copiedAt = {91, 40}});
    // A picture that changes everywhere, and then a while of small changes: for a time they are painted whole,
    // and then compared again.
    frames.push_back({.width = 250, .copiedAt = {91, 40}, .backgroundRed = 0.4f});
    for (int step = 1; step <= 40; ++step)
        frames.push_back({.width = 250, .copiedAt = {91.0f + float(step % 3), 40}, .backgroundRed = 0.4f});

    // Where the picture is wider, the same changes are a small share of it, and it is compared with the last one.
    for (const int widened : {0, 400}) {
        SoftwareTarget kept;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            Frame frame = frames[i];
            frame.width += widened;
            Paint(kept, raster, frame);
            SoftwareTarget fresh;
            Paint(fresh, raster, frame);
            ASSERT_EQ(kept.Pixels().size(), fresh.Pixels().size()) << "frame " << i;
            std::size_t wrong = 0;
            for (std::size_t pixel = 0; pixel < fresh.Pixels().size(); ++pixel)
                wrong += kept.Pixels()[pixel] != fresh.Pixels()[pixel];
            EXPECT_EQ(wrong, 0u) << "frame " << i << " widened by " << widened;
        }
    }
}

// Many pictures and boxes overlap across the width, as on an island at rest, and between pictures a few of them move,
// go, come back in front of the others or change places. Whatever a change lays bare or hides must be worked out again.
TEST(SoftwareTargetTest, AFewChangesAmongManyComeOutAsIfPaintedAfresh)
{
    struct Thing {
        Vec2 at;
        bool isBox = false; // opaque while `alpha` is 1
        float alpha = 1;
        float red = 1;
        int width = 40;
    };
    const std::shared_ptr<Raster> raster = Ring();
    std::vector<Thing> still;
    for (int i = 0; i < 22; ++i)
        still.push_back({{8.0f + 28 * i, 6.0f + 22 * (i % 3)}, i % 2 == 0});
    std::vector<std::vector<Thing>> frames{still, still};
    const auto changed = [&](auto change) {
        std::vector<Thing> next = frames.back();
        change(next);
        frames.push_back(next);
    };
    changed([](auto& things) { things[5].at.x += 1; });
    changed([](auto& things) { things[5].at += Vec2(70, 9); }); // over others, into other chunks and bands
    changed([](auto& things) { things[4].at.x += 30; });        // the box from behind the ring that went
    changed([](auto& things) { things.erase(things.begin() + 9); });
    changed([&](auto& things) { things.push_back(still[9]); }); // back, but in front of the rest
    changed([](auto& things) { std::swap(things[12], things[13]); });
    changed([](auto& things) { things[0] = things[20]; }); // twice the same
    changed([](auto& things) { things[5].at = Vec2(600, 60); });
    changed([](auto& things) { things.insert(things.begin(), {{300, 20}, true}); }); // at the back
    // Only colours change, of what is in front and behind, and a ring and a box are no longer opaque, and then are.
    changed([](auto& things) { things[6].red = things[7].red = 0.5f; });
    changed([](auto& things) { things[6].alpha = things[7].alpha = 0.7f; });
    changed([](auto& things) { things[6].alpha = things[7].alpha = 0.4f; });
    changed([](auto& things) { things[6].alpha = things[7].alpha = 1; });
    // A wide box at the back, and what is in front moves within it, and then over one of its ends.
    changed([](auto& things) { things.insert(things.begin(), {{30, 40}, true, 1, 1, 560}); });
    changed([](auto& things) { things[11].at.x += 3; });
    changed([](auto& things) { things[11].at.x += 64; });
    changed([](auto& things) { things[3].at = Vec2(20, 45); });
    changed([](auto& things) { things[3].at = Vec2(570, 45); });

    const auto paint = [&](SoftwareTarget& target, const std::vector<Thing>& things) {
        target.Begin(660, 100, {0.1f, 0.2f, 0.3f, 1});
        for (const Thing& thing : things) {
            if (thing.isBox)
                target.FillBox({int(thing.at.x), int(thing.at.y), int(thing.at.x) + thing.width, int(thing.at.y) + 30},
                               {thing.at.x / 660 * thing.red, 0.6f, 0.2f, thing.alpha});
            else
                target.Draw(*raster, {-0.5f, -0.5f, 40.5f, 30.5f}, Affine::Translation(thing.at),
                            {{thing.red, 1, 1, thing.alpha}});
        }
        target.End();
    };
    ExpectEachAsIfPaintedAfresh(frames, paint);
}

// An opaque box moves by a few pixels at a time in front of wider shapes, hiding one end or the other of what shows of
// them: what it hides now and what it hid before differ only at its edges, and the shapes behind must show from where
// it ends now.
TEST(SoftwareTargetTest, WhatAShapeThatMovedHidesComesOutAsIfPaintedAfresh)
{
    const std::shared_ptr<Raster> raster = Ring();
    const std::vector<Vec2> places{{20, 10},  {20, 10},  {17, 10}, {14, 11},  {18, 11},  {18, 9},  {260, 9},
                                   {257, 10}, {262, 10}, {262, 8}, {150, 12}, {146, 12}, {151, 14}};
    const auto paint = [&](SoftwareTarget& target, Vec2 at) {
        target.Begin(400, 60, {0.1f, 0.2f, 0.3f, 1});
        target.FillBox({50, 4, 350, 40}, {0.9f, 0.5f, 0.1f, 1});
        target.Draw(*raster, {-0.5f, -0.5f, 40.5f, 30.5f}, Affine::Placement({130, 12}, {3, 1}, 0), {});
        target.FillBox({int(at.x), int(at.y), int(at.x) + 120, int(at.y) + 30}, {0.2f, 0.8f, 0.4f, 1});
        target.End();
    };
    ExpectEachAsIfPaintedAfresh(places, paint);
}

// The shapes at the back stay as they are for a while, as the sea and the shallows do under the waves, while those in
// front fade and move. Then one at the back changes its colour, then its place, and then one that is turned is put
// among them: each time what the back paints must be worked out again, before it is kept once more.
TEST(SoftwareTargetTest, WhatStaysAtTheBackComesOutAsIfPaintedAfresh)
{
    struct Back {
        float tint = 1;
        Vec2 moved{0, 0};
        bool turnedAmongThem = false;
        bool bandsOnly = false; // the box at the back reaches only into the bands below the first
    };
    const std::shared_ptr<Raster> raster = Ring();
    const Box<float> whole{-0.5f, -0.5f, 40.5f, 30.5f};
    const auto paint = [&](SoftwareTarget& target, const std::pair<Back, int>& frame) {
        const auto& [back, step] = frame;
        // Wide enough that no change is most of the picture, which would be painted whole for a while.
        target.Begin(700, 70, {0.1f, 0.2f, 0.3f, 1});
        target.FillBox({10, back.bandsOnly ? 34 : 5, 290, 60}, {0.2f, 0.5f, 0.6f, 1});
        for (int i = 0; i < 6; ++i) {
            const Vec2 at = Vec2(20.0f + 22 * i, 6.0f + 9 * (i % 3)) + (i == 2 ? back.moved : Vec2(0, 0));
            target.Draw(*raster, whole, Affine::Translation(at), {{1, back.tint, 1, i == 4 ? 0.8f : 1}});
            // What shows of its rows begins where an opaque box in front of it ends.
            if (i == 3 && back.turnedAmongThem) {
                target.Draw(*raster, whole, Affine::Placement({120, 30}, {1.4f, 1.2f}, 15), {});
                target.FillBox({100, 20, 140, 70}, {0.3f, 0.3f, 0.2f, 1});
            }
        }
        // In front: a ring that fades and a see-through box that moves, and every few pictures one that comes and goes.
        target.Draw(*raster, whole, Affine::Translation({70, 20}), {{1, 1, 1, 0.3f + 0.05f * float(step % 12)}});
        target.FillBox({100 + step % 9, 15, 150 + step % 9, 50}, {0.9f, 0.4f, 0.1f, 0.5f});
        if (step % 5 == 0)
            target.Draw(*raster, whole, Affine::Translation({30, 35}), {});
        target.End();
    };
    std::vector<std::pair<Back, int>> frames;
    for (const Back& back : {Back{}, Back{.tint = 0.7f}, Back{.tint = 0.7f, .moved = {3, 1}},
                             Back{.tint = 0.7f, .moved = {3, 1}, .turnedAmongThem = true},
                             Back{.tint = 0.7f, .moved = {3, 1}, .bandsOnly = true}}) {
        for (int step = 0; step < 14; ++step)
            frames.push_back({back, step + int(frames.size())});
    }
    ExpectEachAsIfPaintedAfresh(frames, paint);
}

// Painting only what changed is told by how much is painted, not by what: a target that painted each picture whole
// would come out just as right. A picture like the last paints nothing; one in which a ring moves paints little more
// than the chunks it left and entered; and once the shapes at the back have stayed as they are for a while, what
// changes in front of them is painted over a copy of what they paint, rather than painting them all again.
TEST(SoftwareTargetTest, APictureMuchLikeTheLastPaintsLittle)
{
    const std::shared_ptr<Raster> raster = Ring();
    const Box<float> whole{-0.5f, -0.5f, 40.5f, 30.5f};
    // The boxes reach only into the two bands of rows at the top, so that what changes as the bands below them come
    // to keep their base is not most of the picture, after which pictures would be painted whole for a while.
    constexpr int kWidth = 640, kHeight = 160, kBoxRows = 64, kLayers = 6;
    const auto paint = [&](SoftwareTarget& target, float ringX, float frontAlpha) {
        target.Begin(kWidth, kHeight, {0.1f, 0.2f, 0.3f, 1});
        // Boxes across the picture, one over another, as sea and shallows.
        for (int layer = 0; layer < kLayers; ++layer)
            target.FillBox({0, 0, kWidth, kBoxRows}, {0.1f * float(layer), 0.5f, 0.4f, 0.5f});
        target.Draw(*raster, whole, Affine::Translation({ringX, 30}), {{1, 1, 1, frontAlpha}});
        target.End();
    };
    SoftwareTarget target;
    paint(target, 100, 1);
    const std::int64_t wholePicture = target.PaintedPixels();
    EXPECT_GE(wholePicture, std::int64_t(kWidth) * (kHeight + kBoxRows * kLayers));

    paint(target, 100, 1);
    EXPECT_EQ(target.PaintedPixels(), 0) << "the same picture again";

    // The ring, 40 pixels wide, moves within two or three chunks of 32 columns, in the two bands of rows it reaches.
    paint(target, 103, 1);
    const std::int64_t moved = target.PaintedPixels();
    EXPECT_GT(moved, 0);
    EXPECT_LE(moved, 3 * 32 * 64 * (kLayers + 2)) << "of " << wholePicture;

    // The ring fades while the boxes stay: at first each box is painted again under it, and then the bands keep what
    // the boxes paint and copy that back, once, under the ring.
    std::vector<std::int64_t> fading;
    for (int step = 0; step < 12; ++step) {
        paint(target, 103, 0.9f - 0.05f * float(step));
        fading.push_back(target.PaintedPixels());
    }
    EXPECT_LT(fading.back() * 3, fading.front()) << "from " << fading.front() << " to " << fading.back();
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
