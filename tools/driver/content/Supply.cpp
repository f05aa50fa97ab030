/*
 * Works out what a player can own and where they can go, by following content from its sources to
 * its results until nothing new turns up. Explore visits the places within reach and uses the
 * objects found; these run commands, open loot, merge and fill orders, which add further objects
 * and levels. Each object is marked as had at least once or as endless, and only endless ones
 * count as ingredients. Complete adds what a story step gives, and the next Explore follows it up.
 */
#include "tools/driver/content/Supply.h"

#include "engine/base/Lists.h"

namespace saltmarrow::driver {

using namespace Constants;

// Begins with the levels of the configuration and no objects; nothing is found before the first
// Explore. The content is kept by reference and must outlive the supply.
Supply::Supply(const Content& content)
    : content(content), levels{content.Config().initialLevel, content.Config().initalShip,
                               content.Config().initialZoneLevel}
{
}

void Supply::Explore(int level)
{
    pirateLevel = level;
    // Repeats until a round changes nothing. This ends because objects and levels are never
    // removed, amounts never fall, and the content has a limited number of ids.
    for (bool hasGrown = true; hasGrown;) {
        // A copy, since using an object may add to the map while it is being walked. What a round
        // adds is used in the next one.
        const auto known = std::pair(objects, levels);
        for (const LevelDetailsData& place : content.All<LevelDetailsData>()) {
            // A ship's level cannot be entered through its object at sea; it has to be reached
            // already, from the configuration or by a ship update.
            if (HasReached(place.id) || (!place.isShip && Has(place.zoneObjectId) && place.shipLevelUnlock <= level))
                Visit(place);
        }
        for (const auto& [id, amount] : known.first) {
            if (const auto object = content.Find<GridObject>(id))
                Use(*object, amount);
            else if (const auto afloat = content.Find<ZoneObjectData>(id))
                Use(*afloat, amount);
        }
        // The amounts are compared too, so a change from some to endless calls for another round.
        hasGrown = known != std::pair(objects, levels);
    }
}

void Supply::Complete(const MissionData& step)
{
    completedSteps.insert(step.missionStepId);
    Add(step.rewardId, Amount::Some);
    Run(step.onCompleteCommand, Amount::Some);
    // Finishing the step that an arena waits for brings its opponent into play.
    if (const auto* rung = content.Find(&PirateBlackListData::requiredMissionStepId, step.missionStepId))
        Add(rung->opponentObjectId, Amount::Some);
}

std::vector<Ptr<const OrderListData>> Supply::OpenOrders() const
{
    std::vector<Ptr<const OrderListData>> open;
    for (const GridObject& object : content.All<GridObject>()) {
        const auto order = content.Find<OrderListData>(object.orderListId);
        if (order && Has(object.objectId) && IsOpen(*order))
            open.push_back(order);
    }
    return open;
}

Ids Supply::Lacking(const OrderListData& order) const
{
    Ids objectIds = KeysOf(order.objectOrderList);
    // The amounts an order asks for play no part: an endless source covers any number, and a
    // limited one is never relied on.
    std::erase_if(objectIds, [&](const std::string& id) { return IsEndless(id); });
    for (const std::string& type : KeysOf(order.typeOrderList)) {
        const auto serves = [&](const GridObject& object) {
            return object.typeId == type && IsEndless(object.objectId);
        };
        // One endless object of the type is enough. If there is none, the type itself is listed,
        // so the result can mix object ids and types.
        if (!FindIf(content.All<GridObject>(), serves))
            objectIds.push_back(type);
    }
    return objectIds;
}

void Supply::Add(const std::string& objectId, Amount amount)
{
    // A new entry starts as Some, the enum's first value, and max keeps an endless object from
    // being lowered by a later, limited find.
    objects[objectId] = std::max(objects[objectId], amount);
    // Lets callers pass optional fields unchecked, since an empty id leaves no trace.
    objects.erase("");
}

void Supply::AddLoot(const std::string& lootId, Amount amount)
{
    // Each table once, since faulty ones may contain each other.
    Ids tables{lootId};
    // Goes by index because the list grows during the loop, which would invalidate iterators.
    // Tables above the pirate level are skipped together with what they contain.
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const auto loot = content.Find<LootData>(tables[i]);
        if (!loot || loot->minShipLevel > pirateLevel)
            continue;
        for (const std::string& id : KeysOf(loot->guaranteedObjectLoot))
            Add(id, amount);
        for (const Ids& inner : {loot->guaranteedLootId, KeysOf(loot->chanceLootId)})
            std::ranges::copy_if(inner, std::back_inserter(tables), [&](auto& id) { return !Contains(tables, id); });
    }
}

void Supply::Run(const std::string& commandId, Amount amount)
{
    static const Ids kSpawns = {COMMAND_SPAWN_ON_GRID, COMMAND_SPAWN_IN_ZONE, COMMAND_SPAWN_IN_ISLAND,
                                COMMAND_SPAWN_UNLOCKED_LOOT, COMMAND_COLLECT_FROM_ZONE};
    for (const auto& command : content.Chain(commandId)) {
        if (Contains(kSpawns, command->type))
            Add(command->output, amount);
        else if (command->type == COMMAND_ASSIGN_LOOT)
            AddLoot(command->output, amount);
        else if (command->type == COMMAND_SHIP_UPDATE)
            levels.insert(command->output);
    }
}

void Supply::Visit(const LevelDetailsData& level)
{
    levels.insert(level.id);
    const TiledObjects& clouds = content.Layer(level.id, DB_KEY_LAYER_TILED_CLOUDS);
    for (const auto& [cell, id] : content.Layer(level.id, DB_KEY_LAYER_TILED_OBJECTS)) {
        // An object under a cloud counts once the cloud can be lifted at this level; a cell
        // without a known cloud is open.
        const auto* cloud = clouds.contains(cell) ? content.Find(&CloudData::gridObjectId, clouds.at(cell)) : nullptr;
        if (!cloud || cloud->unlockAtShipLevel <= pirateLevel)
            Add(id, Amount::Some);
    }
    for (const ZoneMapData& area : content.All<ZoneMapData>()) {
        if (area.zoneLevelId != level.id || area.pirateLevel > pirateLevel)
            continue;
        for (const auto& [cell, id] : content.Layer(level.id, area.layerId))
            Add(id, Amount::Some);
    }
}

void Supply::Use(const GridObject& object, Amount amount)
{
    for (const Field& field : CommandsOf(object)) {
        for (const std::string& commandId : field.values)
            Run(commandId, amount);
    }
    // An object with a timeout command is taken to yield its contents again and again; without one
    // it gives them as often as it can be had itself.
    Add(object.containObject, object.onTimeoutCommand.empty() ? amount : Amount::Endless);
    // A merge uses up both objects, so the result is endless only if both of them are.
    if (const auto* merge = content.Find(&MergeComboData::selected, object.objectId);
        merge && amount == Amount::Endless && IsEndless(merge->target))
        Add(merge->output, amount);
    // An order that nothing is lacking for can be filled. If it resets, its product is endless;
    // otherwise the product is no more plentiful than the object that holds the order.
    if (const auto order = content.Find<OrderListData>(object.orderListId);
        order && IsOpen(*order) && Lacking(*order).empty())
        Run(order->onOrderCompleteCommand, order->resetWhenCompleted ? Amount::Endless : amount);
}

void Supply::Use(const ZoneObjectData& object, Amount amount)
{
    for (const Field& field : CommandsOf(object)) {
        for (const std::string& commandId : field.values)
            Run(commandId, amount);
    }
    if (object.ignoreZoneCompletion)
        Run(object.onTimeoutCommand, Amount::Endless);
}

bool Supply::IsOpen(const OrderListData& order) const
{
    // An empty prerequisite sets no condition.
    return order.minShipLevel <= pirateLevel &&
           (order.prerequisiteDiscovery.empty() || Has(order.prerequisiteDiscovery)) &&
           (order.prerequisiteMissionStepCompletion.empty() ||
            completedSteps.contains(order.prerequisiteMissionStepCompletion));
}

bool Supply::IsEndless(const std::string& objectId) const
{
    // Has must come first, as at() throws for an id that is not in the map.
    return Has(objectId) && objects.at(objectId) == Amount::Endless;
}

} // namespace saltmarrow::driver
