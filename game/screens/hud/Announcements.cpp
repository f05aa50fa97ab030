#include "game/screens/hud/Announcements.h"

#include "engine/scene/SceneObject.h"
#include "game/framework/gui/GUIService.h"
#include "game/screens/GUIPanels.h"

#include <algorithm>

namespace saltmarrow::Announcements {

namespace {

bool IsOpen(const GUIService& gui, const char* panelId)
{
    const Handle<GUIPanelView> view = gui.GetPanelView(panelId);
    return view && view->Object()->ActiveSelf();
}

} // namespace

bool IsMissionBannerOpen(const GUIService& gui)
{
    return std::ranges::any_of(std::initializer_list<const char*>{GUIPanels::kMissionStarted,
                                                                  GUIPanels::kMissionUpdated,
                                                                  GUIPanels::kMissionCompleted},
                               [&](const char* panelId) { return IsOpen(gui, panelId); });
}

bool IsLevelUpOpen(const GUIService& gui)
{
    return IsOpen(gui, GUIPanels::kPirateLevelUp);
}

} // namespace saltmarrow::Announcements
