/*
 * Walks the mission steps in table order as one player would, carrying forward a Supply, the
 * experience earned and the id of the step before. For each step the supply is explored at the
 * current level, the step's places, trigger object and order are checked against it, and then the
 * step is completed, so that its gains count from the next step on. A check made before Explore
 * would judge the step by the state of an earlier one.
 */
#include "tools/driver/content/Rules.h"
#include "tools/driver/content/Supply.h"

namespace saltmarrow::driver {
namespace {

using namespace Constants;

int LevelAt(const Content& content, int xp)
{
    // Pays for one level after another and counts those that leave no debt. With costs of 10 and
    // 20, 25 xp leaves 15 and then -5, which gives level 1; 30 xp leaves 20 and then 0, which
    // gives level 2. The count holds while every cost is positive, since the rest then never
    // climbs back to zero.
    int level = 0;
    for (const PirateLevelConfig& row : content.All<PirateLevelConfig>()) {
        xp -= row.levelUpXp;
        level += xp >= 0;
    }
    return level;
}

void CheckIngredients(Content& content, const Supply& supply, const OrderListData& order, int level)
{
    for (const std::string& id : supply.Lacking(order))
        RowCheck(content, DB_KEY_ORDER_LIST_DATA, order.id)
            .Require(false, id, fmt::format("cannot be had at pirate level {}", level));
}

// A trigger that comes only once must come while its step is current, and must not be refused for lack of room.
void CheckStoryOrder(Content& content, const OrderListData& order, const MissionData& step, const std::string& previous)
{
    const RowCheck check(content, DB_KEY_ORDER_LIST_DATA, order.id);
    check.Require(order.completionTime <= FIVE_MINUTES_IN_SECONDS, "completionTime", "is too long for the main story");
    // A repeatable order can be delivered again once its step is current, so finishing it early
    // loses nothing.
    if (order.resetWhenCompleted)
        return;
    check.Require(order.prerequisiteMissionStepCompletion == previous, "prerequisiteMissionStepCompletion",
                  fmt::format("must be '{}', or the order can be finished before its step", previous));
    RowCheck(content, DB_KEY_MISSION_DATA, step.missionStepId)
        .Require(step.rewardId.empty(), "rewardId", "on a full grid the step's only trigger would be lost");
}

void CheckReach(Content& content, const Supply& supply, const MissionData& step, int level)
{
    const RowCheck check(content, DB_KEY_MISSION_DATA, step.missionStepId);
    check.Require(step.unlockShipLevel <= level, "unlockShipLevel",
                  fmt::format("the steps before it bring the player only to level {}", level));
    for (const Field& field : {FIELD_OF(step, zoneLevelLocation), FIELD_OF(step, islandLevelLocation)})
        check.Each(field, "place within reach by then", [&](const std::string& id) { return supply.HasReached(id); });
    // A trigger object that the step spawns by force need not be in the supply.
    if (!step.forceSpawnTriggerObject)
        check.Each(FIELD_OF(step, triggerObject), "object within reach by then",
                   [&](const std::string& id) { return supply.Has(id); });
}

} // namespace

// Only the experience of the story's own orders counts, so the result holds for a player who does nothing else.
void CheckProgress(Content& content)
{
    Supply supply(content);
    int xp = 0;
    std::string previous;
    for (const MissionData& step : content.All<MissionData>()) {
        const int level = LevelAt(content, xp);
        supply.Explore(level);
        CheckReach(content, supply, step, level);
        if (const auto order = content.StepOrder(step)) {
            CheckStoryOrder(content, *order, step, previous);
            CheckIngredients(content, supply, *order, level);
            xp += order->rewardXp;
        }
        // The supply never shrinks, so the open orders are judged at the last step of a level,
        // when it has had the most time to grow. No rise follows the last step of all, hence the
        // second condition.
        if (LevelAt(content, xp) > level || &step == &content.All<MissionData>().back()) {
            for (const auto& order : supply.OpenOrders())
                CheckIngredients(content, supply, *order, level);
        }
        supply.Complete(step);
        previous = step.missionStepId;
    }
}

} // namespace saltmarrow::driver
