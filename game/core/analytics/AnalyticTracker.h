#pragma once

#include "engine/base/OrderedMap.h"

#include <string>

// The game's analytics vocabulary: each function turns one moment of play into one event.
namespace saltmarrow::AnalyticTracker {

// Counted up by the fighting at sea; SendLeaveZoneEvent reports and clears them.
inline float ArmedShipKilled = 0;
inline float NonArmedShipKilled = 0;
inline float DamageTaken = 0;
inline float DamageDealt = 0;

// Registers the fields that go with every event. Needs the save records.
void InitPayload();
// Once per frame; sends a ping every 20 seconds.
void UpdatePingTime();

void FillOrder(const std::string& itemType, int amount, const std::string& targetId);
void TrackSpendSC(const std::string& type, int amount, const std::string& item, const std::string& targetId);
void TrackSpendHC(const std::string& type, int amount, const std::string& item, const std::string& targetId);
void TrackGainSC(const std::string& type, int amount, const std::string& targetId);
void TrackGainHC(const std::string& type, int amount, const std::string& targetId);
void CompleteOrder(const std::string& targetId);
void TrackLeftoverResourcesOnLevel();

void SendLeaveZoneEvent(const std::string& zoneId);
// Any type but "exit" restarts the level timer.
void SendLevelDetailsEvent(const std::string& levelId, const std::string& type, const std::string& levelType);
void SendArenaEvent(const std::string& type, const std::string& arenaId);
void SendLevelUpEvent();
void SendTaskEvent(const std::string& type, const std::string& taskId, const std::string& reward, int amount);
void SendCloudEvent(const std::string& cloudId, const std::string& areaId);
void SendMissionEvent(const std::string& missionId, const std::string& status, const std::string& missionZone,
                      const std::string& missionStep);
void TrackTutorial(const std::string& id, int stepIndex);
void SendUiEvent(const std::string& type, const std::string& screen);

void SendDeviceInfoEvent();
void SendStartEvent(const std::string& type);
void SendLoadFunnel(const std::string& type);
void SendPingEvent();

void SendEvent(const std::string& eventName, const OrderedMap<std::string, std::string>& eventData);

} // namespace saltmarrow::AnalyticTracker
