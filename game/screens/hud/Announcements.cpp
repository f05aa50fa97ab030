#include "game/screens/hud/Announcements.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Constants.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/gui/DrawnBoxes.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/tutorial/ActiveTutorial.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/screens/GUIPanels.h"
#include "game/sea/guidance/PathMarkerSystem.h"

#include <algorithm>

namespace saltmarrow {

REGISTER_BEHAVIOUR(AnnouncementBanner)

namespace {

// How far round the point that it shows the banner keeps: the finger's picture, or the thing afloat with its label.
constexpr float kKeepClearUnits = 120;

constexpr char kTutorialPanel[] = "tutorial_panel";
constexpr const char* kBannerPanels[] = {GUIPanels::kMissionStarted, GUIPanels::kMissionUpdated,
                                         GUIPanels::kMissionCompleted, GUIPanels::kPirateLevelUp};

bool IsOpen(const GUIService& gui, const char* panelId)
{
    const Handle<GUIPanelView> view = gui.GetPanelView(panelId);
    return view && view->Object()->ActiveSelf();
}

// Screen pixels for units of the 1080-line frame.
float Units(float amount)
{
    return amount * Screen::Height() / Constants::SCREEN_HEIGHT;
}

Rect Around(Vec2 point)
{
    const Vec2 reach(Units(kKeepClearUnits));
    return Rect::FromCorners(point - reach, point + reach);
}

// Up to a pixel's rounding.
bool IsWithin(const Rect& rect, const Rect& window)
{
    constexpr float kRounding = 1;
    return rect.x >= window.x - kRounding && rect.y >= window.y - kRounding &&
           rect.x + rect.width <= window.x + window.width + kRounding &&
           rect.y + rect.height <= window.y + window.height + kRounding;
}

Rect Shifted(const Rect& rect, Vec2 by)
{
    return {rect.x + by.x, rect.y + by.y, rect.width, rect.height};
}

} // namespace

namespace Announcements {

// A lesson counts from the step that has a box until the next step without one, so that nothing comes up in the
// moment between two of its boxes.
bool IsSomeoneSpeaking(const GUIService& gui)
{
    const ActiveTutorial* lesson = TutorialService::IsTutorialActive() ? TutorialService::CurrentTutorial() : nullptr;
    const TutorialStep* step = lesson ? lesson->currentStep() : nullptr;
    return (step && step->dialogType != TutorialDialogType::NONE) || IsOpen(gui, GUIPanels::kDialogs) ||
           IsOpen(gui, GUIPanels::kIntroTutorial);
}

std::optional<Vec2> ClearShift(const Rect& bounds, const std::vector<Vec2>& shifts, const std::vector<Rect>& keepClear,
                               const Rect& window)
{
    for (const Vec2& shift : shifts) {
        const Rect there = Shifted(bounds, shift);
        if (IsWithin(there, window) &&
            std::ranges::none_of(keepClear, [&](const Rect& place) { return there.Overlaps(place); }))
            return shift;
    }
    return std::nullopt;
}

} // namespace Announcements

void AnnouncementBanner::Awake()
{
    home = banner->Rect().AnchoredPosition();
}

// Each banner comes where it belongs, and moves only for what it would hide.
void AnnouncementBanner::OnEnable()
{
    shift = Vec2(0);
    banner->Rect().SetAnchoredPosition(home);
}

void AnnouncementBanner::LateUpdate()
{
    if (banner->ActiveInHierarchy())
        StandClear();
}

std::vector<Rect> AnnouncementBanner::PlacesShown() const
{
    std::vector<Rect> places;
    if (const std::optional<Vec2> pointed = factoryGui->PointedAt())
        places.push_back(Around(*pointed));
    // A sliding finger shows the whole way from the thing to where it goes.
    const std::vector<Vec2> slide = factoryGui->SlidesAlong();
    for (std::size_t at = 0; at < slide.size(); ++at) {
        places.push_back(Around(slide[at]));
        if (at > 0)
            places.push_back(BoundsOf({Around(slide[at - 1]), Around(slide[at])}));
    }
    const GameEntity target = pathMarker->WayTarget();
    const Handle<Camera> camera = cameraService->activeCamera();
    if (target.hasView() && camera)
        places.push_back(Around(Vec2(camera->WorldToScreenPoint(target.position()))));
    AddPlacesSaid(places);
    return places;
}

void AnnouncementBanner::AddPlacesSaid(std::vector<Rect>& places) const
{
    const auto addDrawn = [&](const char* panelId, std::initializer_list<const char*> parts) {
        const Handle<GUIPanelView> view = guiService->GetPanelView(panelId);
        if (!view || !view->Object()->ActiveInHierarchy())
            return;
        for (const char* part : parts) {
            const ObjectRef found = view->Object()->Find(part);
            if (found && found->ActiveInHierarchy())
                std::ranges::copy(DrawnBoxes(*found), std::back_inserter(places));
        }
    };
    addDrawn(GUIPanels::kDialogs, {"Speech"});
    addDrawn(kTutorialPanel, {"InteractiveDialog", "InfoDialog"});
    for (const char* panelId : kBannerPanels) {
        const Handle<GUIPanelView> view = guiService->GetPanelView(panelId);
        const Handle<AnnouncementBanner> other =
            view ? view->Object()->GetComponent<AnnouncementBanner>() : Handle<AnnouncementBanner>();
        if (other && other.Get() != this && !other->StandsAt().IsEmpty())
            places.push_back(other->StandsAt());
    }
}

Rect AnnouncementBanner::StandsAt() const
{
    if (!banner->ActiveInHierarchy())
        return {};
    const float scale = banner->LocalScale().x;
    Rect bounds = measured.empty() ? DrawnBounds(*banner) : Rect();
    for (const ObjectRef& part : measured)
        bounds = BoundsOf({bounds, DrawnBounds(*part)});
    if (bounds.IsEmpty() || scale <= 0)
        return {};
    const Vec2 pivot(banner->Position());
    return Rect::FromCorners(pivot + (bounds.Min() - pivot) / scale, pivot + (bounds.Max() - pivot) / scale);
}

// It stays where it stands while that is clear, so that it does not hop as the ship turns; a banner that pops up is
// measured at its full size.
void AnnouncementBanner::StandClear()
{
    const std::vector<Rect> places = PlacesShown();
    const Rect bounds = StandsAt();
    if (places.empty() || bounds.IsEmpty())
        return;

    const Rect atHome = Shifted(bounds, -Vec2(Units(shift.x), Units(shift.y)));
    std::vector<Vec2> shifts{shift, Vec2(0)};
    shifts.insert(shifts.end(), elsewhere.begin(), elsewhere.end());
    std::vector<Vec2> onScreen;
    for (const Vec2& each : shifts)
        onScreen.emplace_back(Units(each.x), Units(each.y));
    const Rect window{0, 0, Screen::Size().x, Screen::Size().y};
    const std::optional<Vec2> clear = Announcements::ClearShift(atHome, onScreen, places, window);
    if (!clear) {
        // Where nothing is clear it stays put, unless a narrower window has left its place beside the others outside.
        const Rect kept = Shifted(atHome, onScreen.front());
        if (shift != Vec2(0) && !(window.Contains(kept.Min()) && window.Contains(kept.Max()))) {
            shift = Vec2(0);
            banner->Rect().SetAnchoredPosition(home);
        }
        return;
    }
    const auto chosen = std::ranges::find(onScreen, *clear) - onScreen.begin();
    if (shifts[chosen] != shift) {
        shift = shifts[chosen];
        banner->Rect().SetAnchoredPosition(home + shift);
    }
}

} // namespace saltmarrow
