/*
 * Holds the tuning, names, hiring draws and expeditions of crew members as plain data.
 * CrewMemberData extends ObjectData, while the other rows stand alone, and each kind of row has a
 * Table alias for the table that holds it. The FIELDS lists name what is exchanged with JSON, so a
 * new member needs an entry there too.
 */
#pragma once

#include "game/core/design/ObjectData.h"

#include <string>
#include <vector>

// Design rows of crew members and their expeditions.
namespace saltmarrow {

// The values follow the order of the names, with HARVEST at 5, so a state added in the middle
// shifts the later ones wherever a state is kept as a number.
enum class CrewState {
    IDLE_NOT_HIRED,
    SELECTED_NOT_HIRED,
    IDLE_HIRED,
    SELECTED_HIRED,
    GOTO_HARVEST,
    HARVEST,
    GOTO_MERGE,
    CARRY_MERGE,
    FREEZE,
};

struct CrewMemberData : ObjectData {
    using Base = ObjectData;

    float starLevel = 0;
    bool canHarvest = false;
    float harvestTime = 0;
    std::vector<std::string> mergeables;
    float moveSpeed = 0;
    CurrencyType currencyType = CurrencyType::SOFT_CURR;
    int hiringCost = 0;
    CrewState startState = CrewState::IDLE_NOT_HIRED;
    std::string harvestTargetVFX;
    std::string harvestVFX;
    std::string icon;
    int hireRewardXp = 0;

    FIELDS_AFTER(ObjectData, starLevel, canHarvest, harvestTime, mergeables, moveSpeed, currencyType, hiringCost,
                 startState, harvestTargetVFX, harvestVFX, icon, hireRewardXp)
};

using CrewMemeberDataRoot = Table<CrewMemberData>;

// Saves hold indexes into this table, so rows may only be appended.
struct CrewMemberDetails {
    // No id here: the position in the table identifies the row. With row 2 removed, a saved index
    // 5 would give the person who was at 6.
    std::string name;
    std::string surname;
    int age = 0;
    std::string description;

    std::string GetName() const { return name + " " + surname; }
    std::string GetAge() const { return std::to_string(age) + " years old"; }

    FIELDS(name, surname, age, description)
};

using CrewMemberDetailsRoot = Table<CrewMemberDetails>;

// A weighted draw of crew members.
struct CrewMembersGotcha {
    std::string id;
    std::string tag;
    int weight = 0;
    int minShipLevel = 0;
    // The special value differs from ItemShopData::maxShipLevel, where 0 lifts the upper bound, so
    // levels cannot be copied blindly between the two tables.
    int maxShipLevel = 0; // -1: used when no other row fits the level
    std::vector<std::string> crewMemberChance;

    FIELDS(id, tag, weight, minShipLevel, maxShipLevel, crewMemberChance)
};

using CrewMembersGotchaRoot = Table<CrewMembersGotcha>;

struct ExpeditionData {
    std::string id;
    std::string gridObjectId;
    std::string title;
    // Nothing here ties the lengths of the three tier lists together, so code that takes the same
    // index from each relies on the data to keep them equally long.
    std::vector<int> tiersStarThresholds;
    std::vector<std::string> tierLoots;
    std::vector<float> tierTime;
    std::string uniqueRewardObjectId;

    FIELDS(id, gridObjectId, title, tiersStarThresholds, tierLoots, tierTime, uniqueRewardObjectId)
};

using ExpeditionDataRoot = Table<ExpeditionData>;

} // namespace saltmarrow
