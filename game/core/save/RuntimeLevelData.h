/*
 * Describes one level as it is saved: its grid objects, zone objects, crew and map image.
 * RuntimeLevelData owns the lists, and the records in them refer to other objects by unique id,
 * since a pointer would mean nothing after a reload. ByteArray has its own JSON functions, while
 * the other records are described by their FIELDS lists.
 */
#pragma once

#include "engine/time/DateTime.h"
#include "game/core/ValueTypes.h"
#include "game/core/components/LootHolderComponent.h"
#include "game/core/components/OrderListComponent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The saved state of one level.
namespace saltmarrow {

// Base64 in JSON, or null when there are no bytes.
struct ByteArray {
    // Wrapped in a struct so that the ReadJson and WriteJson overloads below apply to it and not
    // to every vector of bytes.
    std::vector<std::uint8_t> bytes;
};

void ReadJson(const JsonIn& in, ByteArray& array);
void WriteJson(JsonOut out, const ByteArray& array);

struct RuntimeOrderData {
    std::string id;
    int amount = 0;
    int target = 0;

    FIELDS(id, amount, target)
};

struct RuntimeGridObjectData {
    // Starts at -1, so a record that was never given a cell differs from one in column 0.
    int x = -1;
    int y = -1;
    std::string id;
    std::int64_t uniqueId = 0;
    std::string typeId;
    bool timedCommEnabled = false;
    float remainingTime = 0;
    float maxTime = 0;
    // Absent and empty are two states: no order list at all, or a list without orders.
    std::optional<std::vector<RuntimeOrderData>> orderList;
    OrderListComponent::States currentOrderState = OrderListComponent::States::ORDER;
    float completionTime = 0;
    bool hasPurchased = false;
    // Starts at -1, which keeps a count that was never set apart from a real count of 0.
    int containedAmount = -1;
    std::string lootId;
    std::optional<std::vector<LootHolderComponent::Loot>> remainingLoot; // absent: no loot holder at all
    bool isTradeInCooldown = false;
    float tradeCooldown = 0;

    FIELDS(x, y, id, uniqueId, typeId, timedCommEnabled, remainingTime, maxTime, orderList, currentOrderState,
           completionTime, hasPurchased, containedAmount, lootId, remainingLoot, isTradeInCooldown, tradeCooldown)
};

struct RuntimeZoneObjectData {
    std::string id;
    std::int64_t uniqueId = 0;
    bool timedCommEnabled = false;
    float remainingTime = 0;
    float maxTime = 0;
    int repeatCommand = 0;
    bool shownOnMap = false;
    bool isGroupSpawnerEmpty = false;
    // Ids of the group's members, to be matched against uniqueId of other records.
    std::vector<std::int64_t> groupContainedUniqueIds;
    bool forceSpawnGroup = false;
    FloatVector3 worldPos;
    float currentHp = 0;
    float currentArmor = 0;
    FloatVector3 AISpawnPos;
    FloatRange timeout;
    bool ignoreZoneCompletion = false;
    std::int64_t thiefUniqueId = 0;
    std::string displayName;

    FIELDS(id, uniqueId, timedCommEnabled, remainingTime, maxTime, repeatCommand, shownOnMap, isGroupSpawnerEmpty,
           groupContainedUniqueIds, forceSpawnGroup, worldPos, currentHp, currentArmor, AISpawnPos, timeout,
           ignoreZoneCompletion, thiefUniqueId, displayName)
};

struct CrewObjectData {
    std::string id;
    std::int64_t uniqueId = 0;
    FloatVector3 postion; // spelt as in existing saves

    // The position is left out, so a crew member who has walked still equals the earlier record.
    // GetHashCode has to use the same fields.
    bool operator==(const CrewObjectData& other) const { return id == other.id && uniqueId == other.uniqueId; }
    std::size_t GetHashCode() const;

    FIELDS(id, uniqueId, postion)
};

struct RuntimeLevelData {
    std::string levelId;
    DateTime date;
    std::vector<std::shared_ptr<RuntimeGridObjectData>> runtimeGridObjects;
    std::vector<std::shared_ptr<RuntimeZoneObjectData>> runtimeZoneObjects;
    // Held by value, unlike the two lists above: a reference to an element does not survive growth
    // of the vector.
    std::vector<CrewObjectData> runtimeCrewObjectData;
    ByteArray mapForeground; // the world map's fog, as a PNG

    FIELDS(levelId, date, runtimeGridObjects, runtimeZoneObjects, runtimeCrewObjectData, mapForeground)
};

} // namespace saltmarrow
