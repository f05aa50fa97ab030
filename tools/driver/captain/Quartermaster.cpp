#include "tools/driver/captain/Quartermaster.h"

#include "engine/base/Lists.h"
#include "engine/ui/Button.h"
#include "game/core/Constants.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/entities/Contexts.h"
#include "game/framework/hud/HUD_Service.h"
#include "tools/driver/captain/Lookout.h"

namespace saltmarrow::driver {
namespace {

using namespace Constants;
using States = OrderListComponent::States;

constexpr int kMostTries = 60;
constexpr int kElbowRoom = 22; // free cells of an island, below which spare things are sold
constexpr char kCannon[] = "weapon_1_1";
constexpr char kSprat[] = "catch_0";
// Where the building is put on the screen, from its middle, when its sheet does not show: lower, and higher.
const std::array<Vec2, 2> kSheetClearOfCard{Vec2(0, -0.25f), Vec2(0, 0.2f)};

// What a tap on the object, or its repeatable order list, gives.
std::string YieldOf(const GridObjectDataExtension& object)
{
    auto& database = GameSystem<DatabaseService>();
    if (const auto order = database.Find<OrderListData>(object.orderListId); order && order->resetWhenCompleted)
        return database.Find<CommandData>(order->onOrderCompleteCommand)->output;
    return object.onTapCommand.empty() ? "" : object.containObject;
}

std::vector<std::string> ObjectIdsOn(const std::string& levelId)
{
    std::vector<std::string> ids;
    if (levelId == CurrentLevel()->id) {
        for (GameEntity object : Entities(GameMatcher::Grid))
            ids.push_back(object.objectId());
    } else if (const auto saved =
                   GameSystem<DatabaseService>().Find<RuntimeLevelData>(DB_KEY_RUNTIME_LEVEL_PREFIX + levelId)) {
        for (const auto& object : saved->runtimeGridObjects)
            ids.push_back(object->id);
    }
    return ids;
}

GameEntity Require(const std::string& objectId)
{
    const std::vector<GameEntity> objects = Loose(objectId);
    if (objects.empty())
        Fail("there is no {} on {}", objectId, CurrentLevel()->id);
    return objects.front();
}

std::string IngredientOf(const std::string& objectId)
{
    const auto merges = Facts().GetMergeComboDataForOutput(objectId);
    return merges.empty() ? "" : merges.front()->selected;
}

bool IsOnDeck(GameEntity object)
{
    return GroundOf(object) == TILE_SHIP_ID;
}

} // namespace

// The nearest that no bubble covers and no building hides, or failing that the nearest.
GameEntity Quartermaster::NearestReachable(GameEntity place, std::vector<GameEntity> objects)
{
    std::ranges::stable_sort(objects, {},
                             [&](GameEntity object) { return Distance(place.position(), object.position()); });
    const auto found = std::ranges::find_if(objects, [&](GameEntity object) { return hands.CanHold(object); });
    return found != objects.end() ? *found : objects.empty() ? GameEntity() : objects.front();
}

int Quartermaster::Spare(const std::string& objectId) const
{
    return Count(Loose(objectId)) - (promised.contains(objectId) ? promised.at(objectId) : 0);
}

std::optional<Quartermaster::Source> Quartermaster::FindSource(const std::string& objectId) const
{
    std::vector<std::string> levels{CurrentLevel()->id, CAMP_LEVEL_ID};
    std::ranges::copy(Facts().GetProgressionData()->visitedIslands, std::back_inserter(levels));
    for (const std::string& levelId : levels) {
        for (const std::string& id : ObjectIdsOn(levelId)) {
            if (YieldOf(*DesignOf(id)) == objectId)
                return Source{levelId, id};
        }
    }
    return std::nullopt;
}

void Quartermaster::Make(const std::string& objectId)
{
    for (int tries = 0; Spare(objectId) <= 0; ++tries) {
        if (tries == kMostTries)
            Fail("cannot make {}", objectId);
        Produce(objectId);
    }
    ++promised[objectId];
}

void Quartermaster::Produce(const std::string& objectId)
{
    if (objectId == kSprat)
        return Fish();
    const std::string ingredient = IngredientOf(objectId);
    const std::optional<Source> source = FindSource(objectId);
    if (!ingredient.empty() && (!source || Spare(ingredient) >= 2))
        return Merge(ingredient);
    if (!source)
        Fail("nothing gives {}", objectId);
    GoTo(source->levelId);
    if (Spare(objectId) > 0)
        return;
    if (DesignOf(source->objectId)->orderListId.empty())
        Gather(*source);
    else
        Fulfil(source->levelId, source->objectId);
}

void Quartermaster::Merge(const std::string& objectId)
{
    Make(objectId);
    Make(objectId);
    promised[objectId] -= 2;
    std::vector<GameEntity> twins = Loose(objectId);
    if (twins.size() < 2)
        return;
    // The two that lie nearest each other, so that both ends of the drag fit on the screen, and that no bubble covers.
    std::vector<std::pair<GameEntity, GameEntity>> pairs;
    for (std::size_t i = 0; i < twins.size(); ++i) {
        for (std::size_t j = i + 1; j < twins.size(); ++j)
            pairs.emplace_back(twins[i], twins[j]);
    }
    std::ranges::stable_sort(pairs, {},
                             [](const auto& pair) { return Distance(pair.first.position(), pair.second.position()); });
    // Each is looked at once: whether a touch gets at it, and whether a press takes hold of it. One that is hidden
    // behind a building can still be dropped on.
    std::vector<std::pair<GameEntity, std::pair<bool, bool>>> seen;
    const auto look = [&](GameEntity object) {
        const auto known = std::ranges::find(seen, object, &decltype(seen)::value_type::first);
        if (known != seen.end())
            return known->second;
        const bool canReach = hands.CanReach(object);
        return seen.emplace_back(object, std::pair(canReach, canReach && hands.CanHold(object))).second;
    };
    const auto canHold = [&](GameEntity object) { return look(object).second; };
    // Best a pair of which either can be taken, since a sliver that shows now may be hidden once the view is set for
    // the drag.
    auto found =
        std::ranges::find_if(pairs, [&](const auto& pair) { return canHold(pair.first) && canHold(pair.second); });
    if (found == pairs.end())
        found = std::ranges::find_if(pairs, [&](const auto& pair) {
            return look(pair.first).first && look(pair.second).first && (canHold(pair.first) || canHold(pair.second));
        });
    // When none can be taken hold of where they lie, a player fetches more from a heap at hand.
    if (const std::optional<Source> source = found == pairs.end() ? FindSource(objectId) : std::nullopt;
        source && source->levelId == CurrentLevel()->id && DesignOf(source->objectId)->orderListId.empty())
        return Gather(*source);
    auto pair = found == pairs.end() ? pairs.front() : *found;
    if (!pair.first || !pair.second)
        return;
    if (!canHold(pair.second))
        std::swap(pair.first, pair.second);
    hands.Merge(pair.second, pair.first);
}

void Quartermaster::Gather(const Source& source)
{
    constexpr int kHandful = 8;
    const GameEntity producer = Require(source.objectId);
    if (const int lacking = kHandful - producer.objectContainer().currentAmount; lacking > 0)
        hands.Wait(lacking * producer.timedCommand().maxTime);
    hands.Tap(producer, std::min(kHandful, producer.objectContainer().currentAmount));
}

void Quartermaster::Fish()
{
    const std::string harbour = CurrentLevel()->id;
    const std::string zoneId = Facts().GetPlayerData()->currentZoneLevelId;
    Tidy();
    Stow();
    for (int casts = 0; casts < 4; ++casts) {
        navigator.Hunt(zoneId, "sea_fish");
        navigator.Hunt(zoneId, "flotsam_catch");
    }
    navigator.GoTo(harbour);
}

// The objects that would fill the list exactly, dearest first.
std::vector<std::string> Quartermaster::Wanted(GameEntity building) const
{
    std::vector<std::string> ids;
    for (const auto& order : building.orderList().orderList) {
        int lacking = order->target - order->amount;
        if (building.orderList().IsObjectOrder(order->id)) {
            ids.insert(ids.end(), lacking, order->id);
            continue;
        }
        for (int level = 4; level >= 0; --level) {
            const auto object = Facts().GetObjectIdWithTypeAndLevel(order->id, level);
            for (; object && lacking >= 1 << level; lacking -= 1 << level)
                ids.push_back(object->objectId);
        }
    }
    return ids;
}

void Quartermaster::Fulfil(const std::string& levelId, const std::string& buildingId)
{
    const auto order = GameSystem<DatabaseService>().Find<OrderListData>(DesignOf(buildingId)->orderListId);
    GoTo(levelId);
    for (int tries = 0; Require(buildingId).orderList().currentState == States::ORDER; ++tries) {
        if (tries == kMostTries)
            Fail("{} does not take what it asks for", buildingId);
        const std::vector<std::string> wanted = Wanted(Require(buildingId));
        if (wanted.empty())
            break;
        for (const std::string& id : wanted)
            Make(id);
        GoTo(levelId);
        const GameEntity building = Require(buildingId);
        for (const std::string& id : wanted) {
            --promised[id];
            if (const GameEntity goods = NearestReachable(building, Loose(id)))
                hands.Carry(goods, building);
        }
        hands.Wait(0.5f);
        if (!building)
            return;
    }
    if (!Require(buildingId).orderList().hasPurchased) {
        Earn(order->scCost);
        GoTo(levelId);
    }
    Finish(Require(buildingId));
}

// Pays for a filled list, waits for it and confirms it.
void Quartermaster::Finish(GameEntity building)
{
    const auto pushOnPanel = [&](std::string_view button) {
        // A sailor who strolls past may take the tap meant for the building, and open his own papers instead. A card
        // that opens with the sheet may stand over it, and the sheet fades away under the card: then the view is moved
        // to bring the building lower on the screen, or higher, and the sheet with it.
        const auto isShown = [&] { return hands.Sees(fmt::format("visible {}", button)); };
        for (int tries = 0; tries < 3 + Count(kSheetClearOfCard) && building; ++tries) {
            const Vec2 place = tries >= 3 ? kSheetClearOfCard[tries - 3] : Vec2(0);
            if (tries >= 3) {
                PanTo(hands.session, building.position(), place);
                hands.Wait(0.7f);
                if (isShown())
                    break;
            }
            hands.Tap(building, 1, place);
            hands.Wait(0.7f);
            if (isShown())
                break;
        }
        hands.Run(fmt::format("tap {}", button));
    };
    if (!building.orderList().hasPurchased)
        pushOnPanel("Due/Pay");
    for (int tries = 0; building && building.orderList().currentState == States::UNDER_COMPLETION; ++tries) {
        if (tries == kMostTries)
            Fail("the timer of {} does not end", building.objectId());
        hands.Wait(building.orderList().completionTime + 0.1f);
    }
    if (building && building.orderList().currentState == States::COMPLETE_READY)
        pushOnPanel("Complete");
    hands.Settle();
}

void Quartermaster::GoTo(const std::string& levelId)
{
    if (CurrentLevel()->id == levelId)
        return;
    Stow();
    navigator.GoTo(levelId);
    Tidy();
}

void Quartermaster::Stow()
{
    for (const auto& [id, count] : promised) {
        std::vector<GameEntity> ashore = Loose(id);
        int aboard = Count(ashore);
        std::erase_if(ashore, IsOnDeck);
        aboard -= Count(ashore);
        // Of what lies ashore, the nearest that a press can take hold of.
        for (; aboard < count; ++aboard) {
            std::erase_if(ashore, [](GameEntity goods) { return !goods; }); // the crew may have merged some meanwhile
            const auto room = FreeCells(TILE_SHIP_ID);
            if (ashore.empty() || room.empty())
                break;
            const GameEntity goods = NearestReachable(room.front(), ashore);
            std::erase(ashore, goods);
            hands.Carry(goods, room.front());
        }
    }
}

void Quartermaster::Sell(GameEntity object)
{
    const GameEntity stall = Require("market_stall");
    const GameEntity mat = CellAt(stall.grid().pivot.row(), stall.grid().pivot.column() + 1);
    if (mat.cell().occupant != object)
        hands.Carry(object, mat);
    if (object && mat.cell().occupant == object)
        hands.Tap(stall);
}

void Quartermaster::Fit(GameEntity fitting)
{
    std::vector<GameEntity> places = ObjectsWithId(fitting.objectId());
    std::erase_if(places, [](GameEntity twin) { return GroundOf(twin) != TILE_EXTENSION_ID; });
    if (const auto rings = FreeCells(TILE_EXTENSION_ID); !rings.empty())
        hands.Carry(fitting, rings.front());
    else if (!places.empty() && Facts().CanMerge(fitting.objectId()))
        hands.Carry(fitting, places.front());
}

void Quartermaster::LiftClouds()
{
    for (GameEntity cloud : Entities(GameMatcher::AllOf(GameMatcher::Cloud, GameMatcher::ObjectHUD))) {
        if (cloud && cloud.cloud().data->unlockAtShipLevel <= Facts().GetProgressionData()->pirateLevel) {
            hands.Wait(1);
            PanTo(hands.session, cloud.position());
            hands.Push(GameSystem<HUD_Service>().GetHUD(cloud)->Object()->GetComponentInChildren<Button>()->Object());
        }
    }
}

void Quartermaster::PutAway(GameEntity object)
{
    const auto design = DesignOf(object.objectId());
    const bool isCramped = Count(FreeCells(TILE_GRID_ID)) < kElbowRoom;
    const bool isOpened = object.hasLootHolder() && !design->onTapCommand.empty();
    const bool isMoved = design->typeId == "coin" || Contains(design->positionOnTypeCells, TILE_EXTENSION_ID) ||
                         (Contains(design->positionOnTypeCells, TILE_GRID_ID) &&
                          ((isCramped && design->softCurrencyPrice > 0) || IsOnDeck(object)));
    // What lies under a bubble that will not go, or behind a building, is left where it is, as a player would leave it.
    if ((isOpened || isMoved) && !hands.CanHold(object))
        return;
    if (isOpened)
        hands.Tap(object, object.lootHolder().GetTotalLootCount());
    else if (design->typeId == "coin")
        Sell(object);
    else if (Contains(design->positionOnTypeCells, TILE_EXTENSION_ID))
        Fit(object);
    if (!object || GroundOf(object) == TILE_EXTENSION_ID || !Contains(design->positionOnTypeCells, TILE_GRID_ID))
        return;
    if (isCramped && design->softCurrencyPrice > 0)
        Sell(object);
    else if (const auto room = FreeCells(TILE_GRID_ID); IsOnDeck(object) && !room.empty())
        hands.Carry(object, room[room.size() / 2]);
}

void Quartermaster::Tidy()
{
    hands.Settle();
    if (!CurrentLevel()->isIsland)
        return;
    LiftClouds();
    // The second round deals with what the first has unpacked.
    for (int round = 0; round < 2; ++round) {
        for (GameEntity object : Entities(GameMatcher::AllOf(GameMatcher::Grid, GameMatcher::Draggable))) {
            if (object && Contains(Loose(object.objectId()), object) && Spare(object.objectId()) > 0)
                PutAway(object);
        }
    }
}

void Quartermaster::Earn(int gold)
{
    for (int voyages = 0; navigator.GoAshore(), Tidy(), !Facts().HasSC(gold); ++voyages) {
        if (voyages == kMostTries)
            Fail("cannot earn {} gold", gold);
        const std::string zoneId = Facts().GetPlayerData()->currentZoneLevelId;
        Stow();
        for (int prizes = 0; prizes < 2; ++prizes) {
            navigator.Hunt(zoneId, "company_skiff");
            navigator.Hunt(zoneId, "flotsam_chest");
        }
    }
}

void Quartermaster::Arm()
{
    navigator.GoAshore();
    Tidy();
    for (int rings = Count(FreeCells(TILE_EXTENSION_ID)); rings > 0 && FindSource(kCannon); --rings) {
        Make(kCannon);
        --promised[kCannon];
        Tidy();
    }
}

} // namespace saltmarrow::driver
