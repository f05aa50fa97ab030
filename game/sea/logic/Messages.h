// The typed messages that travel through the message broker.
#pragma once

#include "engine/base/Math.h"
#include "game/sea/logic/services/MessageBrokerService.h"

#include <string>

namespace saltmarrow {

struct PirateXpUpdatedEvent : IMessage {
    int XpAdded = 0;
    Vec3 XpPositionSource; // on the screen
};

// Sent when the experience bar passes the level, which is a while after the level was reached.
struct PirateLeveledUpEvent : IMessage {
    int NewLevel = 0;
};

struct ZoneAreaUnlockedEvent : IMessage {
    std::string ZoneId;
    std::string AreaId;
};

// The rest come from tutorial actions.

struct HintsTutorialEvent : IMessage {
    bool IsEnabled = false;
};

struct IslandDetailsPanelTutorialEvent : IMessage {
    bool IsLocked = false;
};

struct QuickTravelSpawnsInIslandTutorialEvent : IMessage {
    bool IsOn = false;
};

struct ToggleCloudBannerHudTutorialEvent : IMessage {
    bool IsEnabled = false;
};

struct FocusZoneMapOnIslandTutorialEvent : IMessage {
    std::string IslandZoneObjectId;
};

struct OpenIslandDetailsPanelTutorialEvent : IMessage {
    std::string ZoneId;
    std::string IslandZoneObjectId;
};

} // namespace saltmarrow
