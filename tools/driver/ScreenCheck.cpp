#include "tools/driver/ScreenCheck.h"

#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/MissionData.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/save/MissionProgressionData.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/factory/FadesUnderPanels.h"
#include "game/framework/gui/CanvasLayers.h"
#include "game/framework/gui/DrawnBoxes.h"
#include "game/framework/gui/MeantOverlap.h"
#include "game/framework/hud/HUD_Object.h"
#include "game/framework/tutorial/ActiveTutorial.h"
#include "game/framework/tutorial/TutorialService.h"
#include "tools/driver/Game.h"
#include "tools/driver/Session.h"

#include <set>

namespace saltmarrow::driver {
namespace {

// Less than this, in pixels, is rounding, or the blank of an em box.
constexpr float kSlack = 2;
// The longest a screenshot waits for the widgets that come back from under a panel.
constexpr float kFadesSettle = 1;
// At least this solid, an image hides what lies under it.
constexpr float kSolidAlpha = 0.9f;

// Where a drawn thing belongs: the interface, an object's widget over the world, or the floating layer above.
enum class Layer { Interface, World, Floating };

struct Drawn {
    const SceneObject* object = nullptr;
    int order = 0; // in the order of drawing
    bool isText = false;
    bool isSolid = false;
    std::vector<Rect> boxes; // a text's glyphs, or an image's rectangle, before the clip
    Rect bounds;
    Rect clip;
    const SceneObject* clipper = nullptr;
    const ScrollView* scroller = nullptr;
    Layer layer = Layer::Interface;
    const SceneObject* root = nullptr; // the panel, widget or floating element
};

struct Frame {
    std::vector<Drawn> drawn;
    std::vector<std::string> faults;
    std::set<std::pair<const SceneObject*, const SceneObject*>> reported;

    void Report(const SceneObject& first, const SceneObject& second, const std::string& fault)
    {
        if (reported.emplace(&first, &second).second && !Contains(faults, fault))
            faults.push_back(fault);
    }
};

Rect ScreenRect()
{
    return {0, 0, float(Screen::Width()), float(Screen::Height())};
}

bool Overlap(const Rect& a, const Rect& b)
{
    const Rect both = a.Intersection(b);
    return both.width > kSlack && both.height > kSlack;
}

// How far the box sticks out of the room, at most.
bool SticksOut(const Rect& box, const Rect& room)
{
    return box.x < room.x - kSlack || box.y < room.y - kSlack || box.Max().x > room.Max().x + kSlack ||
           box.Max().y > room.Max().y + kSlack;
}

void Place(Drawn& drawn)
{
    const SceneObject* below = drawn.object;
    for (ObjectRef parent = drawn.object->Parent(); parent; below = &*parent, parent = parent->Parent()) {
        if (parent->Name() == kWidgetLayer || parent->Name() == kFloatingLayer) {
            drawn.layer = parent->Name() == kWidgetLayer ? Layer::World : Layer::Floating;
            drawn.root = below;
            return;
        }
        if (parent->FindComponent<Canvas>())
            break;
    }
    drawn.root = below;
}

// What the canvases draw, from the back, with the hiding of what fades under panels.
void List(Frame& frame)
{
    std::vector<DrawnPiece> pieces;
    for (const Canvas* canvas : Canvas::All())
        ListDrawn(canvas->ObjectUnchecked(), pieces, Fading::Counted);
    for (const DrawnPiece& piece : pieces) {
        Drawn drawn{.object = piece.object,
                    .order = Count(frame.drawn),
                    .isText = piece.label != nullptr,
                    .isSolid = piece.image && piece.alpha >= kSolidAlpha && piece.image->fill == Fill::None,
                    .boxes = piece.Boxes(),
                    .clip = piece.clip,
                    .clipper = piece.clipper,
                    .scroller = piece.scroller};
        drawn.bounds = BoundsOf(drawn.boxes);
        Place(drawn);
        frame.drawn.push_back(std::move(drawn));
    }
}

// The part of the text that is drawn, inside its clip.
std::vector<Rect> Shown(const Drawn& text)
{
    std::vector<Rect> shown;
    for (const Rect& box : text.boxes) {
        if (Overlap(box, text.clip) && Overlap(box, ScreenRect()))
            shown.push_back(box.Intersection(text.clip));
    }
    return shown;
}

// Whether a solid picture drawn after the first hides that part of it.
bool IsHidden(const Frame& frame, const Drawn& first, const Rect& part)
{
    for (std::size_t i = first.order + 1; i < frame.drawn.size(); ++i) {
        const Drawn& cover = frame.drawn[i];
        if (cover.isSolid && cover.bounds.Intersection(part) == part)
            return true;
    }
    return false;
}

bool IsMarkedAsMeant(const SceneObject& one, const SceneObject& other, Frame& frame)
{
    for (const auto& [mine, theirs] : {std::pair(&one, &other), std::pair(&other, &one)}) {
        for (const SceneObject* object = mine; object; object = object->Parent() ? &*object->Parent() : nullptr) {
            const auto* mark = object->FindComponent<MeantOverlap>();
            if (!mark || !mark->over || !theirs->IsChildOf(mark->over))
                continue;
            if (Trim(mark->reason).empty())
                frame.Report(*object, *object,
                             fmt::format("{} is marked as meant to overlap without a reason", object->Path()));
            return true;
        }
    }
    return false;
}

// The first place at which the two sets of boxes overlap, where it is not hidden.
std::optional<Rect> SeenOverlap(const Frame& frame, const Drawn& first, const std::vector<Rect>& firstBoxes,
                                const std::vector<Rect>& secondBoxes)
{
    for (const Rect& a : firstBoxes) {
        for (const Rect& b : secondBoxes) {
            if (Overlap(a, b) && !IsHidden(frame, first, a.Intersection(b)))
                return a.Intersection(b);
        }
    }
    return std::nullopt;
}

void FindTextsOverTexts(Frame& frame)
{
    std::vector<std::pair<const Drawn*, std::vector<Rect>>> texts;
    for (const Drawn& drawn : frame.drawn) {
        if (drawn.isText)
            texts.emplace_back(&drawn, Shown(drawn));
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const auto& [first, firstBoxes] = texts[i];
            const auto& [second, secondBoxes] = texts[j];
            if (first->object == second->object || !Overlap(BoundsOf(firstBoxes), BoundsOf(secondBoxes)) ||
                !SeenOverlap(frame, *first, firstBoxes, secondBoxes) ||
                IsMarkedAsMeant(*first->object, *second->object, frame))
                continue;
            frame.Report(*first->object, *second->object,
                         fmt::format("the texts {} and {} overlap", first->object->Path(), second->object->Path()));
        }
    }
}

// The panel, box or bubble that holds a text: the nearest picture behind it, when that is nine-sliced. A text on an
// icon or a medal belongs to that, wherever it stands; one that stands beside its box, as a caption does, is not held
// by it; one that crosses the box's edge is cut.
const Drawn* HolderOf(const Frame& frame, const Drawn& text)
{
    for (ObjectRef parent = text.object->Parent(); parent; parent = parent->Parent()) {
        const auto* image = parent->FindComponent<Image>();
        if (!image || !image->IsActiveAndEnabled() || !IsPicture(*image))
            continue;
        if (!image->sprite || image->sprite.Border() == Insets{})
            return nullptr;
        return FindIf(frame.drawn, [&](const Drawn& drawn) { return drawn.object == &*parent; });
    }
    return nullptr;
}

// Content that scrolls may go out of sight at the edge of its view; text that sticks out of the content never
// comes into sight.
bool IsScrolledAway(const Drawn& text, const Rect& box)
{
    if (!text.scroller || !text.scroller->content || !text.scroller->content->HasRect())
        return false;
    return !SticksOut(box, text.scroller->content->Rect().WorldRect());
}

// Texts of the world may go out at the window's edge, as the world moves under it.
std::optional<std::string> CutOf(const Drawn& text, const Drawn* holder, const Rect& box)
{
    if (SticksOut(box, text.clip) && !IsScrolledAway(text, box)) {
        if (SticksOut(box, ScreenRect()) || !text.clipper)
            return text.layer == Layer::Interface ? std::optional("the window's edge") : std::nullopt;
        return text.clipper->Path();
    }
    if (holder && Overlap(text.bounds, holder->bounds) && SticksOut(box, holder->bounds))
        return holder->object->Path();
    return std::nullopt;
}

// Whether a solid picture that stands at the top of the text's own panel, such as its frame, its edge or its ribbon,
// is drawn over that glyph.
const Drawn* FrameOver(const Frame& frame, const Drawn& text, const Rect& box)
{
    for (std::size_t i = text.order + 1; i < frame.drawn.size(); ++i) {
        const Drawn& cover = frame.drawn[i];
        if (cover.isSolid && cover.root == text.root && cover.object->Parent() &&
            &*cover.object->Parent() == cover.root && Overlap(cover.bounds, box))
            return &cover;
    }
    return nullptr;
}

// The frame of the text's panel, when it hides a part of the text and leaves the rest. Content that scrolls may pass
// under it.
const Drawn* PartCovering(const Frame& frame, const Drawn& text)
{
    if (text.layer != Layer::Interface)
        return nullptr;
    const Drawn* cover = nullptr;
    bool isPartlySeen = false;
    for (const Rect& box : Shown(text)) {
        const Drawn* over = FrameOver(frame, text, box);
        if (over && !IsScrolledAway(text, box))
            cover = over;
        isPartlySeen |= !over;
    }
    return isPartlySeen ? cover : nullptr;
}

void FindCutTexts(Frame& frame)
{
    for (const Drawn& text : frame.drawn) {
        if (!text.isText || Shown(text).empty())
            continue;
        const Drawn* holder = HolderOf(frame, text);
        for (const Rect& box : text.boxes) {
            if (const std::optional<std::string> cutter = CutOf(text, holder, box)) {
                frame.Report(*text.object, *text.object,
                             fmt::format("the text {} is cut by {}", text.object->Path(), *cutter));
                break;
            }
        }
        if (const Drawn* cover = PartCovering(frame, text))
            frame.Report(*text.object, *cover->object,
                         fmt::format("the text {} is cut by {}", text.object->Path(), cover->object->Path()));
    }
}

// Any part of an object's widget, or a floating text. A floating text whose fade under panels is switched off answers
// a tap on the interface, and stands over it on purpose.
bool IsOfTheWorld(const Drawn& drawn)
{
    if (drawn.layer != Layer::Floating)
        return drawn.layer == Layer::World;
    const auto* fade = drawn.root->FindComponent<FadesUnderPanels>();
    return drawn.isText && (!fade || fade->Enabled());
}

void FindWorldOverInterface(Frame& frame)
{
    for (const Drawn& world : frame.drawn) {
        if (!IsOfTheWorld(world))
            continue;
        const std::vector<Rect> worldBoxes = world.isText ? Shown(world) : world.boxes;
        for (int i = 0; i < world.order; ++i) {
            const Drawn& part = frame.drawn[i];
            if (part.layer != Layer::Interface || !Overlap(part.bounds, world.bounds) ||
                !SeenOverlap(frame, world, worldBoxes, part.isText ? Shown(part) : part.boxes) ||
                IsMarkedAsMeant(*world.object, *part.object, frame))
                continue;
            frame.Report(*world.root, *part.root,
                         fmt::format("{} is drawn over {}", world.object->Path(), part.object->Path()));
        }
    }
}

struct Touchable {
    std::string name;
    Vec2 point{0};
    GameEntity entity;
};

// The object that the tutorial's step pointed its finger at, as the step names it; none where it points at the
// interface or at a place.
GameEntity TutorialPointsAt()
{
    const ActiveTutorial* tutorial = TutorialService::CurrentTutorial();
    const TutorialStep* step = tutorial ? tutorial->currentStep() : nullptr;
    if (!step)
        return {};
    constexpr std::string_view kPoint = "pointFinger?";
    for (const std::vector<std::string>* actions : {&step->awakeActions, &step->startActions}) {
        for (const std::string& action : *actions) {
            if (!action.starts_with(kPoint))
                continue;
            const std::string_view target = std::string_view(action).substr(kPoint.size());
            if (!target.empty() && !Contains(target, '.'))
                return GameSystem<SceneSystem>().GetEntityWithObjectId(target);
        }
    }
    return {};
}

// What the running tutorial points at, and the objects of the current mission step.
std::vector<Touchable> AskedToTouch()
{
    std::vector<Touchable> asked;
    if (!IsGameRunning())
        return asked;
    if (TutorialService::IsTutorialActive()) {
        if (const std::optional<Vec2> pointed = GameSystem<FactoryGUI>().PointedAt())
            asked.push_back(
                {fmt::format("the place at {:.0f} {:.0f} that the tutorial points at", pointed->x, pointed->y),
                 *pointed, TutorialPointsAt()});
    }
    const Ptr<MissionData>& mission = GameSystem<DataProviderSystem>().GetMissionProgressionData()->currentMission;
    if (mission && !mission->triggerObject.empty()) {
        for (GameEntity object : ObjectsWithId(mission->triggerObject)) {
            if (const std::optional<Target> target = TargetOf(object); target && target->grip)
                asked.push_back({object.viewObject()->Path(), *target->grip, object});
        }
    }
    return asked;
}

void FindWidgetsOverTheAsked(Frame& frame)
{
    for (const Touchable& asked : AskedToTouch()) {
        for (const Drawn& drawn : frame.drawn) {
            if (drawn.layer != Layer::World || !drawn.bounds.Contains(asked.point))
                continue;
            const auto* widget = drawn.root->FindComponent<HUD_Object>();
            if (asked.entity && widget && widget->entity == asked.entity)
                continue; // its own widget is a way to touch it, and stands where the finger points at it
            if (std::ranges::none_of(drawn.boxes, [&](const Rect& box) { return box.Contains(asked.point); }))
                continue;
            // A button of the interface that is asked for stands in front of every widget.
            const bool isInFront =
                std::any_of(frame.drawn.begin() + drawn.order + 1, frame.drawn.end(), [&](const Drawn& later) {
                    return later.layer == Layer::Interface && later.bounds.Contains(asked.point);
                });
            if (isInFront)
                continue;
            frame.Report(
                *drawn.root, *drawn.root,
                fmt::format("{} stands over {}, which the player is asked to touch", drawn.object->Path(), asked.name));
        }
    }
}

bool IsAnyFadingIn()
{
    for (const Canvas* canvas : Canvas::All()) {
        for (const Handle<FadesUnderPanels> fade : canvas->Object()->GetComponentsInChildren<FadesUnderPanels>()) {
            if (fade->IsActiveAndEnabled() && fade->IsFadingIn())
                return true;
        }
    }
    return false;
}

} // namespace

std::vector<std::string> CheckScreen()
{
    Frame frame;
    Canvas::FitAllToScreen();
    List(frame);
    FindTextsOverTexts(frame);
    FindCutTexts(frame);
    FindWorldOverInterface(frame);
    FindWidgetsOverTheAsked(frame);
    return frame.faults;
}

void CheckedScreenshot(Session& session, const std::string& name)
{
    // A player sees the screen once what came back from under a closed panel has faded in, within a few frames.
    if (!session.IsPaused())
        session.StepUntil([] { return !IsAnyFadingIn(); }, kFadesSettle);
    session.Screenshot(name);
    if (const std::vector<std::string> faults = CheckScreen(); !faults.empty())
        Fail("{} does not read at a glance:\n    {}", name, Join(faults, "\n    "));
}

} // namespace saltmarrow::driver
