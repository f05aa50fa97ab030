// The banners that come and go by themselves. Two at once would be drawn over each other, so each waits for the
// other's to have gone.
#pragma once

namespace saltmarrow {

class GUIService;

namespace Announcements {

// "Mission started", "Mission updated" or "Mission complete!".
bool IsMissionBannerOpen(const GUIService& gui);
// "Level up!", including while it waits for its turn.
bool IsLevelUpOpen(const GUIService& gui);

} // namespace Announcements

} // namespace saltmarrow
