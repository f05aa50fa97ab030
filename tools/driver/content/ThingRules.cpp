/*
 * Checks the content tables for what the player handles: commands, grid objects, merges, orders,
 * loot, markets, crew and effects. CheckThings walks the tables and hands their rows to the
 * functions above it, which name the table and row in a RowCheck and state their rules on that.
 * Rules about what a command does look at its whole chain through Runs and DestroysTrigger, as a
 * later link can do it too. The table checks take nothing from each other, so a rule that spans
 * two tables looks up the other one itself.
 */
#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "engine/text/Localization.h"
#include "game/core/utils/GameUtils.h"
#include "tools/driver/content/Content.h"
#include "tools/driver/content/Rules.h"

#include <cctype>
#include <optional>
#include <set>

namespace saltmarrow::driver {
namespace {

using namespace Constants;

// The types whose `output` is a grid object.
const Ids kGridSpawns = {COMMAND_SPAWN_ON_GRID, COMMAND_SPAWN_IN_ISLAND, COMMAND_SPAWN_UNLOCKED_LOOT,
                         COMMAND_COLLECT_FROM_ZONE};

// Tells whether a link in the command's chain has this type. An empty chain gives false.
bool Runs(const Content& content, const std::string& commandId, std::string_view type)
{
    return std::ranges::any_of(content.Chain(commandId), [&](const auto& link) { return link->type == type; });
}

bool DestroysTrigger(const Content& content, const std::string& commandId)
{
    return std::ranges::any_of(content.Chain(commandId), [](const auto& link) { return link->destroyTrigger; });
}

// The command's type picks the table or column that `output` must name. A new command type needs
// either a branch here or a place in the list at the end, or it does not pass as a command type.
void CheckOutput(const RowCheck& check, const CommandData& command)
{
    const Field output = FIELD_OF(command, output);
    const std::string& type = command.type;
    if (Contains(kGridSpawns, type))
        check.Names<GridObject>(output);
    else if (type == COMMAND_SPAWN_IN_ZONE)
        check.Names<ZoneObjectData>(output);
    else if (type == COMMAND_SPAWN_CREW)
        check.Names<CrewMemberData>(output);
    else if (type == COMMAND_ASSIGN_LOOT)
        check.Names<LootData>(output);
    else if (type == COMMAND_SHIP_UPDATE || type == COMMAND_COMPLETE_ARENA || type == COMMAND_COMPLETE_ZONE)
        check.Names(output, &LevelDetailsData::id);
    else if (type == COMMAND_START_DIALOG)
        check.Names(output, &DialogData::dialogId);
    else if (type == COMMAND_SPAWN_CREW_GOTCHA)
        check.Names(output, &CrewMembersGotcha::tag);
    else if (type == COMMAND_MISSION_TRIGGER)
        check.Names(output, &MissionData::completeTrigger);
    else
        check.Each(FIELD_OF(command, type), "command type", [](const std::string& other) {
            // These types pass without a look at their `output`. A type whose output names a row
            // belongs in a branch above instead.
            return Contains(Ids{COMMAND_OBJ_CONTAINER, COMMAND_ENABLE_UI, COMMAND_SPAWN_LOOT, COMMAND_COLLECT_HC,
                                COMMAND_QUICK_TRAVEL_CHARGE, COMMAND_COLLECT_THIEF_CHEST_ZONE, COMMAND_RESTORE_SHIP_HP,
                                COMMAND_DONT_PERSIST, COMMAND_COLLECT_ZONE_MAP_PIECE},
                            other);
        });
}

void CheckCommand(Content& content, const CommandData& command)
{
    const RowCheck check(content, DB_KEY_COMMAND_DATA, command.id);
    check.Filled(FIELD_OF(command, type));
    CheckOutput(check, command);
    check.Names<CommandData>(FIELD_OF(command, chainedCommand));
    check.Names<VFXData>(FIELD_OF(command, vfx));
    const auto chain = content.Chain(command.id);
    // back() needs at least one link, so the empty test must stay first. If a chains to b, then b
    // may not chain back to a.
    check.Require(chain.empty() || chain.back()->chainedCommand != command.id, "chainedCommand", "leads back here");

    const bool spawns = Contains(kGridSpawns, command.type) || command.type == COMMAND_SPAWN_IN_ZONE;
    if (spawns && !command.output.empty())
        check.Positive("count", command.count);
    // With a count of 2, two chests would take the place of one; with destroyTrigger off, the
    // locked chest would stay beside the new one.
    if (command.type == COMMAND_SPAWN_UNLOCKED_LOOT)
        check.Require(command.count == 1 && command.destroyTrigger, "count", "one chest must replace the locked one");
    if (command.type == COMMAND_MISSION_TRIGGER)
        check.Require(!command.destroyTrigger, "destroyTrigger", "would destroy it even when the step does not match");
}

// Shared by grid objects and zone objects. A type fits here if CommandsOf accepts it and it has an
// onDestroyCommand.
template <class Object>
void CheckObjectCommands(const Content& content, const RowCheck& check, const Object& object)
{
    for (const Field& field : CommandsOf(object))
        check.Names<CommandData>(field);
    check.Require(!DestroysTrigger(content, object.onDestroyCommand), "onDestroyCommand", "must not destroy it again");
}

void CheckGridObject(Content& content, const GridObject& object)
{
    const RowCheck check(content, DB_KEY_OBJECT_DATA, object.objectId);
    for (const Field& field : {FIELD_OF(object, prefab), FIELD_OF(object, icon), FIELD_OF(object, positionOnTypeCells)})
        check.Filled(field);
    check.NamesTemplate(FIELD_OF(object, prefab));
    check.NamesTemplate(FIELD_OF(object, mapIslandIconPrefab));
    check.NamesSprite(FIELD_OF(object, icon));
    check.HasTerm("GridObjects/", FIELD_OF(object, objectId));
    check.HasTerm("GridObjectsDescription/", FIELD_OF(object, objectId));
    check.Names(FIELD_OF(object, positionOnTypeCells), &ObjectData::typeId);
    check.Names<GridObject>(FIELD_OF(object, containObject));
    check.Names<OrderListData>(FIELD_OF(object, orderListId));
    CheckObjectCommands(content, check, object);

    if (!object.onTimeoutCommand.empty())
        check.Positive("timeout", object.timeout.min);
    // The two sides are compared with each other, so a row passes with loot assigned in both
    // chains or in neither, and fails with it in just one.
    check.Require(Runs(content, object.onSpawnCommand, COMMAND_ASSIGN_LOOT) ==
                      Runs(content, object.onLevelLoadCommand, COMMAND_ASSIGN_LOOT),
                  "onLevelLoadCommand", "a chest must be filled both when it is spawned and when it is loaded");
    if (object.objectId == OBJECT_ID_PREMIUM_CHEST_0)
        check.Require(object.typeId == OBJECT_TYPE_PREMIUM_CHEST, "typeId",
                      fmt::format("the ship's gem chests are counted by the type {}", OBJECT_TYPE_PREMIUM_CHEST));
    // Together with the comparison above, this keeps COMMAND_ASSIGN_LOOT out of onLevelLoadCommand
    // too: missing on spawn but present on load, it would make the two sides differ.
    if (object.objectId == OBJECT_ID_CRATE_EXPEDITION || object.typeId == OBJECT_TYPE_LOCKED_THIEF_CHEST)
        check.Require(!Runs(content, object.onSpawnCommand, COMMAND_ASSIGN_LOOT), "onSpawnCommand",
                      "loot of its own would keep the real loot out");
    if (object.softCurrencyPrice > 0)
        check.Require(Contains(object.positionOnTypeCells, TILE_SHOP_ID), "positionOnTypeCells",
                      "it has a price, but cannot be put on a stall's mat");
    if (!object.persistInLevel)
        check.Require(content.Find(&ThiefData::gridShipId, object.objectId), "persistInLevel",
                      "it would vanish when the level is left");
}

void CheckGridObjects(Content& content)
{
    std::set<std::pair<std::string, int>> places;
    for (const GridObject& object : content.All<GridObject>()) {
        CheckGridObject(content, object);
        // emplace tells whether the pair was new, so the first row with a type and level passes
        // and the next one with the same pair fails. Two rows of one type at level 3 collide;
        // level 3 under two types does not.
        RowCheck(content, DB_KEY_OBJECT_DATA, object.objectId)
            .Require(places.emplace(object.typeId, object.level).second, "level", "its type has that level already");
    }
    RowCheck(content, DB_KEY_OBJECT_DATA, "the rows that the game names")
        .Names<GridObject>(
            {"objectId", Ids{OBJECT_ID_CRATE_EXPEDITION, OBJECT_ID_PREMIUM_CHEST_0, OBJECT_ID_CAMP_UNLOCK_MAP}});
}

void CheckMerge(Content& content, const MergeComboData& merge)
{
    const RowCheck check(content, DB_KEY_MERGE_COMBO_DATA, merge.selected);
    for (const Field& field : {FIELD_OF(merge, selected), FIELD_OF(merge, target), FIELD_OF(merge, output)}) {
        check.Filled(field);
        check.Names<GridObject>(field);
    }
    check.Names<VFXData>(FIELD_OF(merge, vfx));
    check.Names<CommandData>(FIELD_OF(merge, mergeCompleteCommand));
    // Find gives back one row, so of two rows with the same `selected` at least one is not the row
    // found and fails. The comparison is by address and needs `merge` to be the stored row, not a
    // copy.
    check.Require(content.Find(&MergeComboData::selected, merge.selected) == &merge, "selected", "has a row already");
    check.Require(!DestroysTrigger(content, merge.mergeCompleteCommand), "mergeCompleteCommand",
                  "would destroy the cell");
}

void CheckOrder(Content& content, const OrderListData& order)
{
    const RowCheck check(content, DB_KEY_ORDER_LIST_DATA, order.id);
    for (const Field& field : {FIELD_OF(order, onOrderFilledCommand), FIELD_OF(order, onOrderCompleteCommand),
                               FIELD_OF(order, onOrderUpdateCommand)})
        check.Names<CommandData>(field);
    check.Names<GridObject>({"objectOrderList", KeysOf(order.objectOrderList)});
    check.NamesGridType({"typeOrderList", KeysOf(order.typeOrderList)});
    // The sprite's name is in no column but is built from the key: a key "rope" needs a sprite
    // "rope_type".
    for (const std::string& type : KeysOf(order.typeOrderList))
        check.NamesSprite({"typeOrderList", type + "_type"});
    check.Names<GridObject>(FIELD_OF(order, prerequisiteDiscovery));
    check.Names(FIELD_OF(order, prerequisiteMissionStepCompletion), &MissionData::missionStepId);
    check.Names(FIELD_OF(order, requiresArenaCompletion), &PirateBlackListData::arenaLevelId);
    check.NamesTemplate({"hintMapping", ValuesOf(order.hintMapping)});
    // A drop that the building refuses names what it wants instead, in the plural.
    check.HasTerm("Plurals/", {"objectOrderList", KeysOf(order.objectOrderList)});
    check.HasTerm("Kinds/", {"typeOrderList", KeysOf(order.typeOrderList)});
}

// The number that follows `lead` in the text, as in "worth 4 rope" after "worth ", where `tail` comes next.
std::optional<int> NumberAfter(const std::string& text, const std::string& lead, const std::string& tail)
{
    // Goes on after a failed match, as the lead may also occur earlier in the text. In "worth a
    // try, worth 4 rope" the first "worth " has no digit behind it and the second gives 4.
    for (std::size_t at = text.find(lead); at != std::string::npos; at = text.find(lead, at + 1)) {
        std::size_t end = at + lead.size();
        // isdigit is undefined for most negative values, and a plain char from non-ASCII text can
        // be negative, hence the cast.
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
            ++end;
        // At least one digit must be there, since stoi throws on empty text. The tail only has to
        // begin at `end`, so " rope" also matches "worth 4 ropes".
        if (end > at + lead.size() && text.compare(end, tail.size(), tail) == 0)
            return std::stoi(text.substr(at + lead.size(), end - at - lead.size()));
    }
    return std::nullopt;
}

// An order that wants a thing of the object's type by its id, and so refuses the object however much it is worth:
// the order's id and what it wants.
std::optional<std::pair<std::string, std::string>> RefusesByName(const Content& content, const GridObject& object)
{
    // Returns the first hit in table order. An id without a grid object row is passed over, as
    // CheckOrder looks up the same keys.
    for (const OrderListData& order : content.All<OrderListData>()) {
        for (const std::string& id : KeysOf(order.objectOrderList)) {
            const auto wanted = content.Find<GridObject>(id);
            if (wanted && wanted->typeId == object.typeId && id != object.objectId)
                return std::pair(order.id, id);
        }
    }
    return std::nullopt;
}

// A thing's card that tells what it counts for in an order tells what the orders do with it: the value by which an
// order for any thing of its kind counts it, and no worth that an order which names what it wants would refuse.
void CheckCardPromises(Content& content, const GridObject& object)
{
    const std::optional<std::string> card = Localization::TryTranslate("GridObjectsDescription/" + object.objectId);
    const std::optional<std::string> kind = Localization::TryTranslate("Kinds/" + object.typeId);
    if (!card || !kind)
        return;
    // Lower case on both sides lets "Worth 4 Rope" match the lead "worth " and the tail " rope".
    // The messages below use the untouched kind.
    const std::string text = ToLower(*card);
    const std::string ofKind = ToLower(*kind);
    const RowCheck check(content, DB_KEY_OBJECT_DATA, object.objectId);
    const int value = GameUtils::Level2OrderValue(object.level);
    for (const std::optional<int> said :
         {NumberAfter(text, "worth ", " " + ofKind), NumberAfter(text, "counts as ", " where any " + ofKind)}) {
        // The test sits outside Require because the message reads `*said`: arguments are built
        // before the call, so an empty optional must not get that far. With a value of 4, a card
        // that says "worth 3 rope" is reported, and one with neither phrase is left alone.
        if (said && *said != value)
            check.Require(false, "card",
                          fmt::format("says it counts as {} {}, but an order for any {} counts it as {}", *said, *kind,
                                      *kind, value));
    }
    // Only "worth" is a promise without conditions. "Counts as 4 where any rope" limits itself to
    // orders by type, so an order that refuses the object by name does not contradict it.
    if (const std::optional<int> worth = NumberAfter(text, "worth ", " " + ofKind)) {
        if (const auto refusal = RefusesByName(content, object))
            check.Require(false, "card",
                          fmt::format("says it is worth {} {}, but {} wants {} ({}) and refuses it", *worth, *kind,
                                      refusal->first, Localization::Translate("Plurals/" + refusal->second),
                                      refusal->second));
    }
}

// Walks depth first through the loot that this one can lead to, guaranteed or by chance. `seen`
// ends the walk when a loop misses the goal: starting from a, with b and c naming each other, b
// and c are entered once and the result is false.
bool LeadsTo(const Content& content, const LootData& loot, const std::string& goal, std::set<std::string>& seen)
{
    for (const Ids& ids : {loot.guaranteedLootId, KeysOf(loot.chanceLootId)}) {
        for (const std::string& id : ids) {
            const auto inner = content.Find<LootData>(id);
            // The goal is compared before `seen` is asked, and an id without a row is not entered.
            // The insert must come before the recursion, or a loop would never stop.
            if (id == goal || (inner && seen.insert(id).second && LeadsTo(content, *inner, goal, seen)))
                return true;
        }
    }
    return false;
}

void CheckLoot(Content& content, const LootData& loot)
{
    const RowCheck check(content, DB_KEY_LOOT_DATA, loot.lootId);
    check.Names<GridObject>({"guaranteedObjectLoot", KeysOf(loot.guaranteedObjectLoot)});
    check.Names<LootData>({"chanceLootId", KeysOf(loot.chanceLootId)});
    check.Names<LootData>(FIELD_OF(loot, guaranteedLootId));
    std::set<std::string> seen;
    check.Require(!LeadsTo(content, loot, loot.lootId, seen), "lootId", "contains itself");
}

void CheckMarkets(Content& content)
{
    for (const ItemShopData& offer : content.All<ItemShopData>()) {
        const RowCheck check(content, DB_KEY_ITEM_SHOP_DATA, offer.objectId);
        check.Names<GridObject>(FIELD_OF(offer, objectId));
        check.Positive("amounts", offer.amounts);
        // Slots count from 0, so with 4 slots the last index that passes is 3.
        check.Require(offer.slotIndex < content.Config().itemShopSlots, "slotIndex", "the shop has no such slot");
    }
    for (const TradeData& trade : content.All<TradeData>()) {
        const RowCheck check(content, DB_KEY_TRADE_DATA, trade.tradeId);
        check.Names<GridObject>(FIELD_OF(trade, tradeBuilding));
        check.Names<GridObject>(FIELD_OF(trade, bonusExchangeItems));
        check.NamesSprite(FIELD_OF(trade, tradeIcon));
        for (const auto& [given, received] : trade.tradeTypeMapping)
            check.NamesGridType({"tradeTypeMapping", Ids{given, received}});
        for (const auto& [given, received] : trade.tradeObjectMapping)
            check.Names<GridObject>({"tradeObjectMapping", Ids{given, received}});
    }
}

void CheckCrewMember(Content& content, const CrewMemberData& member)
{
    const RowCheck check(content, DB_KEY_CREW_MEMBERS_DATA, member.objectId);
    check.NamesTemplate(FIELD_OF(member, prefab));
    check.NamesSprite(FIELD_OF(member, icon));
    check.Positive("harvestTime", member.harvestTime);
    check.Require(member.moveSpeed > 0 && member.moveSpeed < 6, "moveSpeed", "from 6 on, a step overshoots its goal");
    // To merge with its twin, an object needs a merge row whose `selected` and `target` are both
    // its own id.
    check.Each(FIELD_OF(member, mergeables), "object that merges with its twin", [&](const std::string& id) {
        const auto* merge = content.Find(&MergeComboData::selected, id);
        return merge && merge->target == id;
    });
    // Lasting means an activeTime of 0 or below, so an effect with a time of 2 fails here even
    // though its id exists.
    for (const Field& field : {FIELD_OF(member, harvestTargetVFX), FIELD_OF(member, harvestVFX)})
        check.Each(field, "lasting effect", [&](const std::string& id) {
            const auto effect = content.Find<VFXData>(id);
            return effect && effect->activeTime <= 0;
        });
}

void CheckCrew(Content& content)
{
    for (const CrewMemberData& member : content.All<CrewMemberData>())
        CheckCrewMember(content, member);
    // The loop below says nothing about an empty table, so that case needs a rule of its own.
    RowCheck(content, DB_KEY_CREW_MEMBERS_DETAILS_DATA, "root")
        .Require(!content.All<CrewMemberDetails>().empty(), "rows", "must not be empty");
    for (const CrewMemberDetails& details : content.All<CrewMemberDetails>())
        RowCheck(content, DB_KEY_CREW_MEMBERS_DETAILS_DATA, details.name)
            .HasTerm("Ships/", FIELD_OF(details, description));
    for (const CrewMembersGotcha& draw : content.All<CrewMembersGotcha>()) {
        const RowCheck check(content, DB_KEY_CREW_MEMBERS_GOTCHA_DATA, draw.id);
        check.Filled(FIELD_OF(draw, crewMemberChance));
        check.Names<CrewMemberData>(FIELD_OF(draw, crewMemberChance));
    }
    for (const ExpeditionData& expedition : content.All<ExpeditionData>()) {
        const RowCheck check(content, DB_KEY_EXPEDITION_DATA, expedition.id);
        check.Names<GridObject>(FIELD_OF(expedition, gridObjectId));
        check.Names<GridObject>(FIELD_OF(expedition, uniqueRewardObjectId));
        check.Names<LootData>(FIELD_OF(expedition, tierLoots));
        const auto& stars = expedition.tiersStarThresholds;
        // adjacent_find looks for neighbours where the left is at least the right; finding none
        // means that the thresholds rise strictly. 3, 5, 9 passes and needs three loots and three
        // times, while 3, 5, 5 fails. An empty list has no such pair either, hence the separate
        // test.
        check.Require(!stars.empty() && std::ranges::adjacent_find(stars, std::greater_equal()) == stars.end() &&
                          expedition.tierLoots.size() == stars.size() && expedition.tierTime.size() == stars.size(),
                      "tiersStarThresholds", "must rise, with a loot and a time for each");
    }
}

void CheckLooks(Content& content)
{
    for (const ObjectData& tile : content.All<ObjectData>())
        RowCheck(content, DB_KEY_TILE_DATA, tile.objectId).NamesTemplate(FIELD_OF(tile, prefab));
    for (const VFXData& effect : content.All<VFXData>())
        RowCheck(content, DB_KEY_VFX_DATA, effect.id).NamesTemplate(FIELD_OF(effect, prefab));
    RowCheck(content, DB_KEY_VFX_DATA, "the rows that the game names")
        .Names<VFXData>(
            {"id", Ids{DB_KEY_FLOATING_TEXT_VFX, DB_KEY_SC_FLOATING_TEXT_VFX, DB_KEY_HC_FLOATING_TEXT_VFX,
                       DB_KEY_HIT_FLOATING_TEXT_VFX, DB_KEY_ARMOR_HIT_FLOATING_TEXT_VFX,
                       DB_KEY_CRIT_HIT_FLOATING_TEXT_VFX, DB_KEY_COLLECT_CREW_MEMBER_VFX, DB_KEY_FLOATING_COIN_VFX,
                       DB_KEY_FLOATING_GEM_VFX, "merge_fx", "floating_thief_vfx"}});

    // A HUD row can belong to an object from one of three tables, so a hit in one of them is
    // enough.
    for (const ObjectHUDData& huds : content.All<ObjectHUDData>()) {
        const RowCheck check(content, DB_KEY_GAME_OBJECTS_HUD_DATA, huds.objectId);
        check.Each(FIELD_OF(huds, objectId), "object", [&](const std::string& id) {
            return content.Find<GridObject>(id) || content.Find<ZoneObjectData>(id) || content.Find<CrewMemberData>(id);
        });
    }
}

} // namespace

// CheckCardPromises starts from the object and not from the order, so it has a pass of its own
// over the grid objects. Zone objects get only their command checks here; CheckZoneObject covers
// other columns of their rows.
void CheckThings(Content& content)
{
    for (const CommandData& command : content.All<CommandData>())
        CheckCommand(content, command);
    CheckGridObjects(content);
    for (const ZoneObjectData& object : content.All<ZoneObjectData>())
        CheckObjectCommands(content, {content, DB_KEY_ZONE_OBJECT_DATA, object.objectId}, object);
    for (const MergeComboData& merge : content.All<MergeComboData>())
        CheckMerge(content, merge);
    for (const OrderListData& order : content.All<OrderListData>())
        CheckOrder(content, order);
    for (const GridObject& object : content.All<GridObject>())
        CheckCardPromises(content, object);
    for (const LootData& loot : content.All<LootData>())
        CheckLoot(content, loot);
    CheckMarkets(content);
    CheckCrew(content);
    CheckLooks(content);
}

} // namespace saltmarrow::driver
