/*
 * Drives the UI as a player would: Show loads a small canvas from JSON, finger, wheel and key
 * events go in through InputFeed, and Step lets the engine act on them. Results are read from
 * widget state, world rectangles and counted screenshot pixels. The canvas starts at one unit per
 * pixel, so the expected numbers can be worked out from the JSON. Positions run upward from the
 * bottom left.
 */
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/text/TextLayout.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIEvents.h"
#include "tests/engine/render/Pictures.h"
#include "tests/support/EngineTest.h"

namespace saltmarrow {
namespace {

const Vec2 kCenter(640, 360);

// The destructor puts the screen size back, since some tests change it and later ones count on
// 1280 by 720.
class UITest : public EngineTest {
protected:
    ~UITest() override { Screen::SetSize(1280, 720); }

    // On a canvas whose units are pixels.
    void Show(const std::string& nodes)
    {
        // The nodes are spliced in as children of the canvas, so they must be JSON objects parted
        // by commas.
        WriteResource("Templates/Test.json",
                      R"({"rect": {}, "Canvas": {"referenceResolution": [1280, 720]}, "children": [)" + nodes + "]}");
        Scene::Load("Templates/Test");
        Step();
    }

    template <class T>
    static Handle<T> Get(std::string_view name)
    {
        // The second argument also finds inactive objects, which tests of hidden parts need. The
        // result is used unchecked, so the name has to exist.
        return Scene::Find(name, true)->GetComponent<T>();
    }

    static Rect RectOf(std::string_view name) { return Scene::Find(name, true)->Rect().WorldRect(); }

    void CountClicksOn(std::string_view name)
    {
        Get<Button>(name)->onClick.Add([this] { ++clicks; });
    }

    // Rests before letting go, so that nothing coasts.
    void Drag(Vec2 from, Vec2 to)
    {
        // The press gets a frame of its own, so that the move after it is seen as movement of a
        // finger already down.
        InputFeed::FingerDown(0, from);
        Step();
        InputFeed::FingerMove(0, to);
        Step(20);
        InputFeed::FingerUp(0, to);
        Step();
    }

    // A tap is thus a press held still for twenty frames.
    void Tap(Vec2 point) { Drag(point, point); }

    void Type(Key key)
    {
        // Both events arrive before the next frame, so a key let go at once must still count.
        InputFeed::KeyDown(key);
        InputFeed::KeyUp(key);
        Step(2);
    }

    int clicks = 0;
};

TEST_F(UITest, TheCanvasFollowsTheScreen)
{
    Show(R"({"name": "Corner", "rect": {"anchor": "top-right", "pivot": "top-right", "size": 100}})");
    EXPECT_EQ(RectOf("Corner"), (Rect{1180, 620, 100, 100}));
    Screen::SetSize(1920, 1440);
    Step();
    // The scale is 2, from 1440 / 720 rather than 1920 / 1280, so the corner sits at 1920 - 200
    // and 1440 - 200.
    EXPECT_EQ(RectOf("Corner"), (Rect{1720, 1240, 200, 200}));
}

// A part that moves while the window changes size goes where the canvas now puts its goal, rather than to the pixel
// where the goal stood before.
TEST_F(UITest, APartOnItsWayIsLaidOutAfreshWithItsGoal)
{
    Show(R"({"name": "Text", "rect": {"size": 100}})");
    const ObjectRef text = Scene::Find("Text", true);
    Tween::Move(text, Vec3(kCenter + Vec2(100, 200), 0), 1);
    StepSeconds(0.5f);
    Screen::SetSize(1920, 1080);
    StepSeconds(1);
    // The scale becomes 1.5, which turns the offset of (100, 200) into (150, 300) from the new
    // centre.
    EXPECT_EQ(Vec2(text->Position()), Vec2(960, 540) + Vec2(150, 300));
}

TEST_F(UITest, AClickNeedsAUsableUncoveredButtonUnderPressAndRelease)
{
    Show(R"({"name": "Group", "CanvasGroup": {}, "children": [{"name": "Go", "rect": {"size": 100}, "Button": {}}]},
            {"name": "Cover", "Image": {"solid": true}})");
    CountClicksOn("Go");
    // The cover is drawn over the button but takes no touches until hitTest is set, so this click
    // goes through.
    Tap(kCenter);
    EXPECT_EQ(clicks, 1);

    // None of these may click: leaving the button before release, arriving on it after the press,
    // a cancelled touch, a group that is not interactable, and a cover that takes touches.
    Drag(kCenter, {10, 10});
    Drag({10, 10}, kCenter);
    InputFeed::FingerDown(0, kCenter);
    Step();
    InputFeed::CancelAll();
    Step(2);
    Get<CanvasGroup>("Group")->interactable = false;
    Tap(kCenter);
    Get<CanvasGroup>("Group")->interactable = true;
    Get<Image>("Cover")->hitTest = true;
    Tap(kCenter);
    EXPECT_EQ(clicks, 1);

    // The hole is a fraction of the image: it spans 0.2 * 1280 = 256 by 0.2 * 720 = 144 pixels
    // about the centre. It lets touches through and is left out of the drawing.
    Get<Image>("Cover")->hole = {0.4f, 0.4f, 0.2f, 0.2f};
    Tap(kCenter);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(CountPixels(Renderer::Screenshot(), "#ffffff"), 1280 * 720 - 256 * 144);
}

// A canvas inside another keeps out of its parent's turn, whatever it holds, and is touched in its own order.
TEST_F(UITest, ACanvasWithinACanvasIsTouchedInItsOwnOrder)
{
    // The order of -1 puts the inner canvas behind its parent, although it comes later among the
    // children.
    Show(R"({"name": "Go", "rect": {"size": 100}, "Button": {}},
            {"name": "Inner", "rect": {"size": 100}, "Canvas": {"sortingOrder": -1}, "children": [
                {"name": "Cover", "rect": {"size": 100}, "Image": {"solid": true, "hitTest": true}}]})");
    CountClicksOn("Go");
    Tap(kCenter);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UIEvents::ControlAt(kCenter), Get<Button>("Go"));

    Get<Canvas>("Inner")->sortingOrder = 1;
    Tap(kCenter);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UIEvents::HitTest(kCenter), Scene::Find("Cover", true));

    // Switched off, it still keeps its branch out of its parent's; taken off, it leaves the branch to the parent.
    Get<Canvas>("Inner")->SetEnabled(false);
    const std::string bare = HexAt(Renderer::Screenshot(), 640, 360);
    EXPECT_NE(bare, "#ffffff");
    Get<Canvas>("Inner")->Destroy();
    EXPECT_EQ(HexAt(Renderer::Screenshot(), 640, 360), "#ffffff");
}

// However many widgets an object carries, each shapes the look of what the object draws, and each draws.
TEST_F(UITest, EveryWidgetOfACrowdedObjectTakesPart)
{
    Show(R"({"name": "Faded", "rect": {"size": 100}, "CanvasGroup": {"alpha": 0.5}, "Image": {"solid": true}},
            {"name": "Crowded", "rect": {"size": 100}})");
    const std::string faded = HexAt(Renderer::Screenshot(), 640, 360);
    EXPECT_NE(faded, "#ffffff");
    // Both objects cover the centre, so the first must go before the second is measured.
    Scene::Find("Faded")->SetActive(false);
    const ObjectRef crowded = Scene::Find("Crowded");
    // Just the sixth of eight groups fades. Heeding only the first or last group would leave the
    // image fully white.
    for (int k = 0; k < 8; ++k)
        crowded->AddComponent<CanvasGroup>()->alpha = k == 5 ? 0.5f : 1;
    crowded->AddComponent<Image>()->solid = true;
    EXPECT_EQ(HexAt(Renderer::Screenshot(), 640, 360), faded);
}

TEST_F(UITest, AButtonMayDestroyItsPanelAndTheTouchStaysOffTheWorld)
{
    Show(R"({"name": "Panel", "children": [{"name": "Close", "rect": {"size": 100}, "Toggle": {}}]})");
    // The panel goes while its own toggle is still reporting the change.
    Get<Toggle>("Close")->onValueChanged.Add([](bool) { Scene::Find("Panel")->Destroy(); });
    Tap(kCenter);
    EXPECT_FALSE(Scene::Find("Panel"));
    // The touch counts as over the UI through the frame of its release, though its target is gone,
    // and no longer after the next.
    EXPECT_TRUE(UIEvents::IsPointerOverUI());
    Step();
    EXPECT_FALSE(UIEvents::IsPointerOverUI());
}

TEST_F(UITest, ASecondFingerPressesWhileTheFirstDragsASlider)
{
    Show(
        R"({"name": "Bar", "rect": {"size": [200, 40]}, "Slider": {"fill": "Fill", "maxValue": 10, "wholeNumbers": true, "interactable": true}, "children": [{"name": "Fill"}]},
            {"name": "Go", "rect": {"anchor": "bottom-left", "size": 100}, "Button": {}})");
    CountClicksOn("Go");
    InputFeed::FingerDown(0, kCenter);
    Step();
    // The bar starts at 540, so 683 is 143 / 200 of the way: 7.15, rounded to 7, and a fill of
    // 140. The finger is well above the bar by then but keeps hold of it.
    InputFeed::FingerMove(0, kCenter + Vec2(43, 90));
    // The second finger goes down and up with no frame between, and must still click.
    InputFeed::FingerDown(1, {10, 10});
    InputFeed::FingerUp(1, {10, 10});
    Step(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Get<Slider>("Bar")->Value(), 7);
    EXPECT_FLOAT_EQ(RectOf("Fill").width, 140);
}

TEST_F(UITest, AScrollViewTakesDragsFromItsButtonsClipsAndKeepsItsBounds)
{
    Show(R"({"name": "View", "rect": {"size": 200}, "ScrollView": {"content": "List"}, "children": [
        {"name": "List", "rect": {"anchor": "stretch-top", "pivot": "top"}, "VerticalLayout": {"stretchChildren": true}, "FitToContent": {"height": true}, "children": [
            {"name": "First", "rect": {"size": 300}, "Button": {}, "Image": {"solid": true}},
            {"name": "Last", "rect": {"size": 100}, "Button": {}}]}]})");
    const auto view = Get<ScrollView>("View");
    CountClicksOn("First");
    // The first button is 300 high but is clipped to the 200 of the view.
    EXPECT_EQ(CountPixels(Renderer::Screenshot(), "#ffffff"), 200 * 200);
    EXPECT_FALSE(UIEvents::IsOverUI(RectOf("Last").Center()));

    Drag(kCenter, kCenter + Vec2(0, 50));
    // The list is 400 high in a view of 200, so it can travel 200. Dragging by 50 takes a quarter
    // of that from the top, which is 1. The button under the finger gives up its click to the
    // drag.
    EXPECT_NEAR(view->NormalizedPosition().y, 0.75f, 0.01f);
    EXPECT_EQ(clicks, 0);
    InputFeed::Wheel({0, -5});
    Step(2);
    EXPECT_EQ(Input::TouchCount(), 0) << "the wheel must not also zoom the world";
    StepSeconds(1);
    // The view spans 260 to 460, so the wheel has brought the list to its lower end and no
    // further.
    EXPECT_NEAR(RectOf("List").y, 260, 0.1f);

    view->SetNormalizedPosition({0, 1});
    Tap(kCenter);
    EXPECT_EQ(clicks, 1);
    view->ScrollIntoView(Scene::Find("Last"));
    EXPECT_NEAR(RectOf("Last").y, 260, 0.1f);
    Scene::Find("First")->SetActive(false);
    Step();
    // With 100 left, the list is shorter than its view and rests against the top edge.
    EXPECT_NEAR(RectOf("Last").Max().y, 460, 0.1f);
}

TEST_F(UITest, NestedLayoutsSettleInOneRebuildEvenWhenHidden)
{
    Show(R"({"name": "Column", "active": false, "rect": {"size": [220, 0]}, "FitToContent": {"height": true},
        "VerticalLayout": {"padding": 10, "spacing": 5, "stretchChildren": true}, "children": [
            {"name": "Text", "rect": {"size": 900}, "Label": {"text": "海賊船海賊船海", "fontSize": 40}, "FitToContent": {"height": true}},
            {"name": "Hidden", "active": false},
            {"name": "Back", "IgnoreLayout": {}},
            {"name": "Grid", "rect": {"size": 10}, "GridLayout": {"spacing": 10, "align": "left"}, "FitToContent": {"height": true}, "children": [
                {"name": "A", "rect": {"size": 90}}, {"name": "B", "rect": {"size": 90}}, {"name": "C", "rect": {"size": 90}}]}]})");
    // The column is never active here, and the single call has to settle children before the
    // parents that fit themselves to them.
    Layout::Rebuild(Scene::Find("Column", true));
    // Padding leaves a width of 200. Seven ideographs of 40 take two lines, 100 high, and the grid
    // two rows, 90 + 10 + 90. The hidden child and the one that ignores layout add neither height
    // nor spacing.
    EXPECT_EQ(RectOf("Column").Size(), Vec2(220, 10 + 100 + 5 + 190 + 10));
    EXPECT_EQ(RectOf("Back"), RectOf("Column"));
    EXPECT_EQ(RectOf("C").Min(), RectOf("Column").Min() + 10.0f);
    // B ends the first row and C starts the second, so B lies one cell and one gap, 100, to the
    // right and above.
    EXPECT_EQ(RectOf("B").Min(), RectOf("C").Min() + 100.0f);
}

TEST_F(UITest, AnInputEditsWholeCharactersUpToItsLimit)
{
    Show(
        R"({"name": "Name", "rect": {"size": [300, 60]}, "InputField": {"label": "Text", "placeholder": "Hint", "characterLimit": 4},
             "children": [{"name": "Hint"}, {"name": "Text", "Label": {}}]})");
    const auto field = Get<InputField>("Name");
    std::string submitted;
    field->onSubmit.Add([&](const std::string& text) { submitted = text; });
    // Nothing has focus yet, and the tap outside the field gives it none, so the x is lost.
    InputFeed::Text("x");
    Tap({10, 10});
    Tap(kCenter);
    // The newline is dropped and the limit of 4 refuses the last character. Left then puts the
    // caret before the fourth, and Backspace removes the third whole, whatever its length in
    // bytes.
    InputFeed::Text("é\n海賊船船");
    Step();
    Type(Key::Left);
    Type(Key::Backspace);
    Type(Key::Enter);
    EXPECT_EQ(submitted, "é海船");
    EXPECT_EQ(Get<Label>("Text")->Text(), "é海船");
    // Without the second argument Find passes over inactive objects, so this means that the hint
    // is hidden.
    EXPECT_FALSE(Scene::Find("Hint"));
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(UITest, ImagesKeepTheirBordersAndFillInPart)
{
    WriteResource(
        "Sprites/Test/framed.svg",
        R"(<svg width="30" height="30" data-border="10 10 10 10"><rect width="30" height="30" fill="#ff0000"/><rect x="5" y="5" width="20" height="20" fill="#00ff00"/></svg>)");
    Show(R"({"name": "Frame", "rect": {"size": [200, 100]}, "Image": {"sprite": "framed"}})");
    // The red rim of 5 lies within the border of 10, which is not stretched: 200 - 10 by 100 - 10
    // stays green.
    EXPECT_EQ(CountPixels(Renderer::Screenshot(), "#00ff00"), 190 * 90);

    const auto image = Get<Image>("Frame");
    image->fill = Fill::Horizontal;
    image->fillAmount = 0.25f;
    // A quarter of the width is 50, less the rim on one side. The picture is cut off, not
    // squeezed.
    EXPECT_EQ(CountPixels(Renderer::Screenshot(), "#00ff00"), 45 * 90);
    image->fill = Fill::Radial;
    const Texture quarter = Renderer::Screenshot();
    // A quarter turn shows one quadrant, 100 by 50, less the rim along its two outer sides.
    EXPECT_EQ(CountPixels(quarter, "#00ff00"), 95 * 45);
    EXPECT_EQ(HexAt(quarter, 660, 380), "#00ff00");
}

TEST_F(UITest, LabelsShrinkFindLinksAndKeepTheirColoursApart)
{
    Show(R"({"name": "Tight", "rect": {"position": [0, 280], "size": [150, 50]}, "Label": {"text": "Quartermaster"}},
        {"name": "Terms", "rect": {"size": [700, 480]}, "Label": {"font": "medium", "align": "left", "color": "#ffd34d", "outline": 3, "outlineColor": "#000000",
         "text": "Read the <color=#1078fc><b><link=\"tos\">Terms of Service</link></b></color>, <s>AVAST</s> <u>jolly</u> ÅÉ Привет 海盗船 한국어 ★ ✓\n<indent=15%>An item of a list, long enough to need a second line</indent>\n<margin=5em><mark=#cecece>quoted text</mark></margin>\n<size=+20>Heading</size> <size=14>and the small print of it</size>"}})");
    const TextLayout& tight = Get<Label>("Tight")->ShownLayout();
    // The text has to shrink to fit its box rather than wrap.
    EXPECT_EQ(tight.Lines().size(), 1u);
    EXPECT_LE(tight.Size().x, 150);

    const auto terms = Get<Label>("Terms");
    const Vec2 link = terms->LinkPosition("tos").value();
    EXPECT_EQ(terms->LinkAt(link), "tos");
    // The link is found by its own glyphs, so points beside and above it in the same label give
    // nothing.
    EXPECT_FALSE(terms->LinkAt(link - Vec2(60, 0)));
    EXPECT_FALSE(terms->LinkAt(link + Vec2(0, 45)));

    const Texture picture = Renderer::Screenshot();
    KeepForViewing(picture, "text");
    // Text, link, outline and mark must each leave many pixels of their exact colour, unmixed with
    // the others.
    for (const char* color : {"#ffd34d", "#1078fc", "#000000", "#cecece"})
        EXPECT_GT(CountPixels(picture, color), 500) << color;
}

} // namespace
} // namespace saltmarrow
