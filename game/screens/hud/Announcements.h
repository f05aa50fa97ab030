// The banners that come and go by themselves. Two at once would be drawn over each other, so each waits for the
// other's to have gone; and each waits while someone speaks, and keeps clear of what the player is shown to touch.
#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Behaviour.h"

#include <optional>
#include <vector>

namespace saltmarrow {

class CameraService;
class FactoryGUI;
class GUIService;
class PathMarkerSystem;

namespace Announcements {

// "Mission started", "Mission updated" or "Mission complete!".
bool IsMissionBannerOpen(const GUIService& gui);
// "Level up!", including while it waits for its turn.
bool IsLevelUpOpen(const GUIService& gui);
// A story's dialog, a lesson's box or the opening story is up: what is said there comes first.
bool IsSomeoneSpeaking(const GUIService& gui);

// Of the shifts, the first that moves `bounds` clear of every place in `keepClear`; none when none does.
std::optional<Vec2> ClearShift(const Rect& bounds, const std::vector<Vec2>& shifts, const std::vector<Rect>& keepClear);

} // namespace Announcements

// On a banner's panel. The banner is out of sight while someone speaks, and comes back when they have done, unless its
// panel sees to that itself. It stands clear of what the player is shown: where the lesson's finger points, and at sea
// what the guide leads to; `elsewhere` are the other places it may take, as shifts in units of the 1080-line frame,
// tried in turn, and `measured` the parts that must keep clear (the whole banner when none are named).
class AnnouncementBanner final : public Behaviour {
public:
    ObjectRef banner;
    std::vector<Vec2> elsewhere;
    std::vector<ObjectRef> measured;
    bool waitsForSpeech = true;

    FIELDS(banner, elsewhere, measured, waitsForSpeech)

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    // On the screen, what the banner must not stand over.
    std::vector<Rect> PlacesShown() const;
    void StandClear();

    Inject<GUIService> guiService;
    Inject<FactoryGUI> factoryGui;
    Inject<PathMarkerSystem> pathMarker;
    Inject<CameraService> cameraService;
    Vec2 home{0};
    Vec2 shift{0};
};

} // namespace saltmarrow
