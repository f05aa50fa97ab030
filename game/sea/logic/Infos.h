// What the logic layer tells the presenters about levels and zones.
#pragma once

#include "engine/base/Math.h"

#include <string>

namespace saltmarrow {

// One object of a level.
struct LevelResourceInfo {
    std::string LevelId;
    std::string ResourceId;
    std::string ResourceType; // empty while the level has never been saved
    float CooldownTimer = -1; // negative without a timer, and once it has run out
    bool HasOrder = false;    // its order list is filled
    bool IsCloud = false;
    int UnlockLevel = -1;
};

enum class ZoneAreaLockStateInfo { Unlocked, ReadyToUnlock, Locked };

struct ZoneAreaInfo {
    std::string ZoneLevelId;
    std::string AreaId;
    int UnlockPirateLevel = 0;
    Vec3 Position; // of its cloud
    ZoneAreaLockStateInfo LockState = ZoneAreaLockStateInfo::Unlocked;
};

struct ZoneIslandEntityInfo {
    std::string EntityId;
    Vec3 Position;
    bool IsCamp = false;
};

struct ZoneEntityInfo {
    std::string EntityId;
    Vec3 Position;
    float CooldownTime = -1;
};

struct ZoneQuickTravelInfo {
    int TravelCharges = 0;
    int MaxTravelCharges = 0;
    float RemainingChargeCooldown = 0;
    float ChargeCooldown = 0;
    bool IsFreeTravelAvailable = false;
};

} // namespace saltmarrow
