/*
 * Builds small scenes, draws them and judges the result by single pixels, by counts of pixels or
 * by the calls that reach a render target. The fixture supplies a two-coloured sprite and a camera
 * on black, so a pixel's colour tells which sprite, and which half of it, is in front. Changes
 * within a test mostly build on one another, so the order of its lines matters. Two of the tests
 * compare results the engine may keep between frames with ones worked out afresh, after every kind
 * of change that could make the kept ones stale.
 */
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "tests/engine/render/Pictures.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <numeric>
#include <optional>

namespace saltmarrow {
namespace {

class RenderTest : public EngineTest {
protected:
    RenderTest()
    {
        // Red on the left and blue on the right; 64 x 32 on the screen.
        WriteResource(
            "Sprites/Test/halves.svg",
            R"(<svg width="96" height="48"><rect width="48" height="48" fill="#ff0000"/><rect x="48" width="48" height="48" fill="#0000ff"/></svg>)");
        camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        // Black is in neither half of the sprite, so a black pixel means that nothing was drawn
        // there.
        camera->background = {0, 0, 0, 1};
    }

    static Handle<SpriteRenderer> AddSprite(Vec3 position = Vec3(0))
    {
        const auto renderer = SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>();
        renderer->sprite = Sprite::Get("halves");
        renderer->Object()->SetPosition(position);
        return renderer;
    }

    // Takes a new screenshot at every call, so each check sees the scene as it is at that moment.
    // The offsets are in pixels from the middle of the 1280 x 720 screen.
    static std::string NearCenter(int dx, int dy) { return HexAt(Renderer::Screenshot(), 640 + dx, 360 + dy); }

    // Going up twice from the template, past Templates, gives the island folder. As an overlay it
    // lets the scene be loaded by its path within that folder.
    static void LoadIsland()
    {
        const std::filesystem::path scene = Resources::Locate("island/Templates/SampleIsland").value();
        Resources::AddOverlay(scene.parent_path().parent_path());
        Scene::Load("Templates/SampleIsland");
    }

    Handle<Camera> camera;
};

TEST_F(RenderTest, CameraConversionsInvertEachOtherAndSeeAMoveAtOnce)
{
    camera->projection = Projection::Diamond;
    // The middle of the screen is (640, 360), so both points lie 64 pixels to its right and 32 to
    // either side of its height, although z is 1 in one and -0.5 in the other.
    EXPECT_LT(Distance(camera->WorldToScreenPoint({1, 0, 1}), Vec3(704, 392, 0)), 0.01f);
    EXPECT_LT(Distance(camera->WorldToScreenPoint({1, 0, -0.5f}), Vec3(704, 328, 0)), 0.01f);
    for (const Projection projection : {Projection::Flat, Projection::Diamond}) {
        camera->projection = projection;
        camera->Object()->SetPosition({7, 10, -3});
        camera->orthographicSize = 9;
        // The camera stands at height 10 right over this point, and its height must not shift the
        // view. No frame runs between the move and the question, so the answer cannot wait for
        // one.
        EXPECT_EQ(Vec2(camera->WorldToViewportPoint({7, 0, -3})), Vec2(0.5f));
        EXPECT_LT(Distance(camera->ScreenToGround(camera->WorldToScreenPoint({2, 0, 5})), Vec3(2, 0, 5)), 0.001f);
    }
}

TEST_F(RenderTest, SpritesAreFlippedTurnedTintedAndWhitened)
{
    const auto sprite = AddSprite();
    // The red half of a 64 x 32 sprite is 32 x 32, and 16 pixels left of the middle is the centre
    // of that half.
    EXPECT_EQ(CountPixels(Renderer::Screenshot(), "#ff0000"), 32 * 32);
    EXPECT_EQ(NearCenter(-16, 0), "#ff0000");
    sprite->flipX = true;
    EXPECT_EQ(NearCenter(-16, 0), "#0000ff");
    sprite->angle = 90;
    EXPECT_EQ(NearCenter(0, 24), "#ff0000");
    // Turned by 90 degrees the sprite is 32 wide and 64 tall. It reaches 16 pixels to the side and
    // 32 up and down, so 24 to the side is background while 24 along its height is still red.
    EXPECT_EQ(NearCenter(24, 0), "#000000");
    sprite->color = {0.5f, 1, 1, 1};
    // Half of 255 is 127.5, which comes out as 127, or 7f. The full overlay below then hides the
    // tint altogether.
    EXPECT_EQ(NearCenter(0, 24), "#7f0000");
    sprite->overlayAmount = 1;
    EXPECT_EQ(NearCenter(0, 24), "#ffffff");
}

TEST_F(RenderTest, LayerGoesBeforeOrderAndOrderBeforeDepth)
{
    // A quarter of a unit is 16 pixels, so the red half of one sprite and the blue half of the
    // other both lie over the middle. The pixel there names the sprite in front.
    const auto red = AddSprite({0.25f, 0, 0});
    const auto blue = AddSprite({-0.25f, 0, 0.1f});
    EXPECT_EQ(NearCenter(0, 0), "#0000ff");
    // Until now the later sprite in the tree was on top. By depth the one lower on the screen
    // wins, which is red with z 0 against 0.1. Each change below then overrules the one before it.
    red->sortByDepth = blue->sortByDepth = true;
    EXPECT_EQ(NearCenter(0, 0), "#ff0000");
    blue->sortingOrder = 1;
    EXPECT_EQ(NearCenter(0, 0), "#0000ff");
    red->sortingLayer = "Drag";
    EXPECT_EQ(NearCenter(0, 0), "#ff0000");
}

// The renderer keeps its list of what can be drawn from one frame to the next.
TEST_F(RenderTest, EqualsDrawInTheTreesOrderAsItChangesBetweenFrames)
{
    // Both have the same z, layer and order, so only their place in the tree decides, and the
    // later one is on top.
    const auto red = AddSprite({0.25f, 0, 0});
    const auto blue = AddSprite({-0.25f, 0, 0});
    EXPECT_EQ(NearCenter(0, 0), "#0000ff");
    red->Object()->SetAsLastSibling();
    EXPECT_EQ(NearCenter(0, 0), "#ff0000");
    red->SetEnabled(false);
    EXPECT_EQ(NearCenter(0, 0), "#0000ff");
    red->SetEnabled(true);
    EXPECT_EQ(NearCenter(0, 0), "#ff0000");

    // The holder is made last, so moving blue under it puts blue after red in the tree, although
    // blue itself is as old as before.
    const ObjectRef holder = SceneObject::Create("Holder");
    blue->Object()->SetParent(holder);
    EXPECT_EQ(NearCenter(0, 0), "#0000ff");
    holder->SetActive(false);
    EXPECT_EQ(NearCenter(0, 0), "#ff0000");
    holder->SetActive(true);
    EXPECT_EQ(NearCenter(0, 0), "#0000ff");
    holder->Destroy();
    // The destroyed holder takes its child along, and the end of the frame has to run before the
    // picture shows it.
    Scene::EndFrame();
    EXPECT_EQ(NearCenter(0, 0), "#ff0000");
    AddSprite({-0.25f, 0, 0});
    EXPECT_EQ(NearCenter(0, 0), "#0000ff");
}

// Each frame takes the drawables in the order the last one drew them, so that little is left to sort.
TEST_F(RenderTest, DepthDecidesAsSpritesPassEachOtherOrLeaveTheViewAndCome)
{
    constexpr int kSprites = 40;
    // Before the others in the tree, one without a sprite, which stops nothing else from being drawn.
    SceneObject::Create("Empty")->AddComponent<SpriteRenderer>();
    std::vector<Handle<SpriteRenderer>> sprites;
    std::vector<std::string> alone;
    for (int k = 0; k < kSprites; ++k) {
        sprites.push_back(AddSprite());
        sprites.back()->sortByDepth = true;
        // Each sprite gets its own shade of red, about 6.4 levels from the next, so that rounding
        // cannot make two alike and the pixel tells which of the 40 is in front.
        sprites.back()->color = {(k + 1.0f) / kSprites, 1, 1, 1};
    }
    // Draws each one alone to learn its colour from the renderer itself, without repeating its
    // rounding here.
    for (const auto& sprite : sprites) {
        for (const auto& other : sprites)
            other->SetEnabled(other == sprite);
        alone.push_back(NearCenter(-16, 0));
    }
    for (const auto& sprite : sprites)
        sprite->SetEnabled(true);

    // The lowest on the screen is drawn last. The steps are far smaller than a pixel.
    const auto place = [&](const std::vector<int>& steps) {
        // Even 39 steps come to 0.0039 units, about a quarter of a pixel, so the sprites stay
        // stacked and only their order changes.
        for (int k = 0; k < kSprites; ++k)
            sprites[k]->Object()->SetPosition({0, 0, steps[k] * 0.0001f});
    };
    std::vector<int> steps(kSprites);
    std::iota(steps.begin(), steps.end(), 0);
    place(steps);
    EXPECT_EQ(NearCenter(-16, 0), alone[0]);
    std::ranges::reverse(steps);
    place(steps);
    EXPECT_EQ(NearCenter(-16, 0), alone[kSprites - 1]) << "after all passed each other";
    // After the reversal sprite k has step 39 - k, so the last has 0 and sprite 7 has 32. Swapping
    // these two puts sprite 7 in front without touching the rest.
    std::swap(steps[kSprites - 1], steps[7]);
    place(steps);
    EXPECT_EQ(NearCenter(-16, 0), alone[7]) << "after two passed each other";

    sprites[7]->Object()->SetPosition({50, 0, 0});
    // Sprite 38 has step 1, the lowest of those still in view.
    EXPECT_EQ(NearCenter(-16, 0), alone[kSprites - 2]) << "with the front one out of sight";
    place(steps);
    EXPECT_EQ(NearCenter(-16, 0), alone[7]) << "as it came back in front";
}

// A frame keeps where a sprite stood in the last one that viewed it the same; whatever moves it must be seen at once.
TEST_F(RenderTest, AKeptPlacementFollowsEveryChangeOfTheSpriteItsParentsAndTheView)
{
    WriteResource("Sprites/Test/tall.svg", R"(<svg width="20" height="80"><rect width="20" height="80"/></svg>)");
    // Sprites are looked up by name in an index, which has to be built again to take in the file
    // just written.
    Sprite::ClearIndex();
    const ObjectRef parent = SceneObject::Create("Parent");
    const auto sprite = AddSprite();
    sprite->Object()->SetParent(parent);
    sprite->Object()->SetLocalPosition({1, 0, 0.5f});
    // The changes add up, as none is undone. The first does nothing, and so checks plain reuse.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"the parent moved",
         [&] {
             parent->SetPosition({0.3f, 0, -0.7f});
         }},
        {"the parent scaled",
         [&] {
             parent->SetLocalScale({2, 1, 0.5f});
         }},
        {"the parent turned",
         [&] {
             parent->SetLocalEulerAngles({0, 30, 0});
         }},
        {"its own move",
         [&] {
             sprite->Object()->SetLocalPosition({-2, 0, 1});
         }},
        {"its offset",
         [&] {
             sprite->offset = {5, -3};
         }},
        {"its stretch",
         [&] {
             sprite->stretch = {1.5f, 0.5f};
         }},
        {"its angle", [&] { sprite->angle = 45; }},
        {"its flips", [&] { sprite->flipX = sprite->flipY = true; }},
        {"its sprite", [&] { sprite->sprite = Sprite::Get("tall"); }},
        {"the camera moved",
         [&] {
             camera->Object()->SetPosition({0.25f, 3, 0.5f});
         }},
        {"the camera zoomed", [&] { camera->orthographicSize = 3; }},
        {"the projection", [&] { camera->projection = Projection::Diamond; }},
    };
    for (const auto& [change, make] : changes) {
        // Fills the kept placement and bounds before the change. Without these two calls nothing
        // stale could be found afterwards.
        sprite->Place(camera->CurrentView());
        sprite->PlacedBounds();
        make();
        const SpritePlacement kept = sprite->Place(camera->CurrentView());
        // Given the camera itself, Place works everything out anew. The two must be equal exactly,
        // not just nearly.
        const SpritePlacement fresh = sprite->Place(*camera);
        EXPECT_EQ(kept.position, fresh.position) << change;
        EXPECT_EQ(kept.scale, fresh.scale) << change;
        EXPECT_EQ(kept.angle, fresh.angle) << change;
        EXPECT_EQ(sprite->PlacedBounds(), sprite->ScreenBounds(*camera)) << change;
        EXPECT_EQ(sprite->PlacedPoint(), camera->WorldToDrawPoint(sprite->Object()->Position())) << change;
    }
}

// Writes down what reaches it, so that two ways of drawing can be told apart.
class DrawnCalls final : public RenderTarget {
public:
    std::vector<std::string> calls;

    void Begin(int /*width*/, int /*height*/, Color /*background*/) override {}
    void SetClip(const Box<int>& /*box*/) override {}
    void Draw(const Raster& raster, const Box<float>& part, const Affine& toTarget, const Paint& paint) override
    {
        // The raster's id is part of the text, so the same picture in a new raster counts as a
        // different call. Floats are printed with all the digits needed to tell them apart, so
        // equal text means equal numbers.
        calls.push_back(fmt::format("raster {} {}x{} part {} {} {} {} axes {} {} {} {} at {} {} paint {} {} {} {} {}",
                                    raster.Id(), raster.Width(), raster.Height(), part.left, part.top, part.right,
                                    part.bottom, toTarget.xAxis.x, toTarget.xAxis.y, toTarget.yAxis.x, toTarget.yAxis.y,
                                    toTarget.origin.x, toTarget.origin.y, paint.color.r, paint.color.g, paint.color.b,
                                    paint.color.a, paint.overlay));
    }
    void FillBox(const Box<int>& /*box*/, Color /*color*/) override {}
    void FillTriangle(const std::array<Vertex, 3>& /*corners*/) override {}
    void End() override {}
};

TEST_F(RenderTest, ASpriteDrawnAsItWasBeforeReachesTheTargetAsOneWorkedOutAfreshAfterEveryChange)
{
    WriteResource("Sprites/Test/tall.svg", R"(<svg width="20" height="80"><rect width="20" height="80"/></svg>)");
    // The same size as the fixture's sprite but with another pivot, so a check of the size alone
    // would take one for the other.
    WriteResource("Sprites/Test/pivoted.svg",
                  R"(<svg width="96" height="48" data-pivot="10 10"><rect width="96" height="48"/></svg>)");
    WriteResource("Sprites/Test/square.svg", R"(<svg width="60" height="60"><rect width="60" height="60"/></svg>)");
    WriteResource("Sprites/Test/backdrop.svg", R"(<svg width="16" height="9"><rect width="16" height="9"/></svg>)");
    Sprite::ClearIndex();
    const auto sprite = AddSprite();
    std::optional<Rect> clip;
    DrawnCalls kept, fresh;
    // Draws the sprite in one of two ways and returns the calls made. The kept way goes through
    // the sprite and the current view, where earlier work can be reused; the other hands the
    // painter a placement made from the camera. Both use the same clip.
    const auto draw = [&](DrawnCalls& target, bool isKept) {
        target.calls.clear();
        Painter painter(target, Screen::Size(), false);
        if (clip)
            painter.SetClip(*clip);
        if (isKept)
            sprite->Draw(painter, sprite->Place(camera->CurrentView()));
        else
            painter.DrawSprite(sprite->sprite, sprite->Place(*camera), {sprite->color, sprite->overlayAmount});
        return target.calls;
    };
    std::vector<std::string> before;
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"a move",
         [&] {
             sprite->Object()->SetPosition({0.7f, 0, -0.2f});
         }},
        {"a move by a hair",
         [&] {
             // Well under a hundredth of a pixel, yet it must still reach the target as a change.
             sprite->Object()->SetPosition({0.7001f, 0, -0.2f});
         }},
        {"a new size",
         [&] {
             sprite->Object()->SetLocalScale({1.5f, 1, 1.5f});
         }},
        {"a turn", [&] { sprite->angle = 30; }},
        {"a mirror", [&] { sprite->flipX = true; }},
        {"another sprite of its size, already drawn at it",
         [&] {
             // Draws the new sprite on another target first, so its raster at this size exists
             // before the switch and is not made because of it.
             DrawnCalls elsewhere;
             Painter(elsewhere, Screen::Size(), false).DrawSprite(Sprite::Get("pivoted"), sprite->Place(*camera));
             sprite->sprite = Sprite::Get("pivoted");
         }},
        {"another sprite", [&] { sprite->sprite = Sprite::Get("tall"); }},
        {"a tint and a whitening",
         [&] {
             sprite->color = {1, 0.5f, 0.25f, 0.8f};
             sprite->overlayAmount = 0.5f;
         }},
        {"faded out", [&] { sprite->color.a = 0; }},
        {"faded back in", [&] { sprite->color.a = 1; }},
        {"a clip that hides it",
         [&] {
             clip = Rect{0, 0, 100, 100};
         }},
        {"a clip that cuts it",
         [&] {
             // This clip ends in the middle of the screen, close to where the sprite stands, while
             // the one before lies in a far corner.
             clip = Rect{0, 0, 640, 360};
         }},
        {"no clip", [&] { clip.reset(); }},
        {"the view zoomed", [&] { camera->orthographicSize = 3; }},
        // A new backdrop lets go of the large rasters that this frame has not drawn yet.
        {"its raster let go",
         [&] {
             // Of some 600 x 600 pixels.
             sprite->sprite = Sprite::Get("square");
             sprite->Object()->SetLocalScale({9, 1, 9});
             for (int frame = 0; frame < 3; ++frame) {
                 SpriteArt::BeginFrame();
                 // Sets before anew, as the calls from ahead of this change showed another sprite
                 // and could not be compared with what follows.
                 before = draw(kept, true);
             }
             // A frame has to begin here: the raster counts as not drawn yet, and so can be let
             // go, only until the sprite is next drawn.
             SpriteArt::BeginFrame();
             Sprite::Get("backdrop").Art().Stretched(Screen::Width() + 100, Screen::Height() + 100, 1);
         }},
    };
    for (const auto& [change, make] : changes) {
        // Several frames of the same picture let the kept way settle, so that the change meets
        // work that is really being reused.
        for (int frame = 0; frame < 3; ++frame) {
            SpriteArt::BeginFrame();
            before = draw(kept, true);
        }
        make();
        const std::vector<std::string> drawn = draw(kept, true);
        // Both ways draw within one frame, so they find the same raster, and even its id must
        // agree.
        EXPECT_EQ(drawn, draw(fresh, false)) << change;
        if (std::string_view(change) == "its raster let go") {
            // Makes sure the case took place: the sprite did not change after before was taken, so
            // only a new raster can make the calls differ. Otherwise the comparison above would
            // pass without having tested it.
            EXPECT_NE(drawn, before) << "the raster was not let go";
        }
    }
}

TEST_F(RenderTest, TilesCoverTheViewWithoutSeamsAtAnyZoom)
{
    const auto sea = AddSprite();
    sea->fillsView = true;
    // Full whitening makes every tile plain white, so a gap shows as black and a blended seam as
    // grey, and either lowers the count.
    sea->overlayAmount = 1;
    sea->tilingOffset = {0.37f, -2.2f};
    // These sizes give 64, about 87.8 and about 46.3 pixels to a unit, so tile edges fall on whole
    // pixels and between them.
    for (const float size : {5.625f, 4.1f, 7.77f}) {
        camera->orthographicSize = size;
        EXPECT_EQ(CountPixels(Renderer::Screenshot(), "#ffffff"), 1280 * 720) << size;
    }
}

TEST_F(RenderTest, TexturesSurvivePngAndBadFilesAreNamed)
{
    Texture texture(3, 2);
    texture.SetPixel(2, 0, Color::FromHex("#11223344"));
    std::vector<std::uint8_t> bytes = texture.EncodePng();
    // The text has alpha last and the packed value has it first, so #11223344 becomes 0x44112233.
    EXPECT_EQ(PackColor(Texture::DecodePng(bytes).GetPixel(2, 0)), 0x44112233u);
    // Twenty bytes keep the PNG signature but end inside the header chunk, so the data starts out
    // right and then breaks off.
    bytes.resize(20);
    EXPECT_THROW(Texture::DecodePng(bytes), Error);

    // A pivot needs two numbers and this one has a single one. The error has to carry the file's
    // name, whether Get or Size is the call that throws.
    WriteResource("Sprites/Test/broken.svg", R"(<svg width="9" height="9" data-pivot="4"/>)");
    EXPECT_THAT([] { Sprite::Get("broken").Size(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("broken.svg")));
}

TEST_F(RenderTest, TheSampleIslandIsDrawnAndItsButtonAnswers)
{
    LoadIsland();
    Step();
    const Texture picture = Renderer::Screenshot();
    KeepForViewing(picture, "island");
    // Lower bounds rather than exact counts, so that small changes to the island do not break the
    // test.
    EXPECT_GT(CountPixels(picture, "#f8e0a0"), 30000) << "sand";
    EXPECT_GT(CountPixels(picture, "#5a3418"), 500) << "the panel's text";

    int clicks = 0;
    Scene::Find("SetSail")->GetComponent<Button>()->onClick.Add([&] { ++clicks; });
    // The finger goes down and up before any frame runs, so a tap shorter than a frame must still
    // count, and just once over the two steps.
    InputFeed::FingerDown(0, {1150, 66});
    InputFeed::FingerUp(0, {1150, 66});
    Step(2);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace saltmarrow
