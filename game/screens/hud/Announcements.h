// The banners that come and go by themselves. Each keeps clear of what the player is shown to touch, of what someone
// of the story or a lesson says, and of the other banners.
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

// A story's dialog, a lesson's box or the opening story is up: what is said there comes first.
bool IsSomeoneSpeaking(const GUIService& gui);

// Of the shifts, the first that moves `bounds` clear of every place in `keepClear` and keeps it within `window`; none
// when none does.
std::optional<Vec2> ClearShift(const Rect& bounds, const std::vector<Vec2>& shifts, const std::vector<Rect>& keepClear,
                               const Rect& window);

} // namespace Announcements

// On a banner's panel. The banner stands clear of what the player is shown: where the lesson's finger points, at sea
// what the guide leads to, a story's dialog, a lesson's box and the other banners that are up; `elsewhere` are the
// other places it may take, as shifts in units of the 1080-line frame, tried in turn, and `measured` the parts that
// must keep clear (the whole banner when none are named).
class AnnouncementBanner final : public Behaviour {
public:
    ObjectRef banner;
    std::vector<Vec2> elsewhere;
    std::vector<ObjectRef> measured;

    FIELDS(banner, elsewhere, measured)

    // On the screen, the banner at its full size where it stands; empty while it is not up.
    Rect StandsAt() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    // On the screen, what the banner must not stand over.
    std::vector<Rect> PlacesShown() const;
    // What is said, by a story's dialog or a lesson's box, and the other banners.
    void AddPlacesSaid(std::vector<Rect>& places) const;
    void StandClear();

    Inject<GUIService> guiService;
    Inject<FactoryGUI> factoryGui;
    Inject<PathMarkerSystem> pathMarker;
    Inject<CameraService> cameraService;
    Vec2 home{0};
    Vec2 shift{0};
};

} // namespace saltmarrow
