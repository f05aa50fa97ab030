#include "tools/driver/captain/Navigator.h"

#include "engine/base/Lists.h"
#include "game/core/Constants.h"
#include "game/core/entities/Contexts.h"
#include "game/core/entities/SceneSystem.h"
#include "game/framework/tiled/TILED_DataProvider.h"
#include "game/screens/GUIPanels.h"
#include "tools/driver/words/Sailing.h"

namespace saltmarrow::driver {
namespace {

constexpr int kMostLegs = 30;
constexpr float kSecondsToMend = 120;
// A voyage is broken off after this long, to look round again: for a fight or a dialog that came between.
constexpr float kLegSeconds = 40;
// A round of a hunt or a duel, after which the prey is looked for again.
constexpr float kRoundSeconds = 30;

bool IsAtSea()
{
    return CurrentLevel()->isZone || CurrentLevel()->isArena;
}

bool IsAfloat(const std::string& objectId)
{
    return std::ranges::any_of(ObjectsWithId(objectId), &GameEntity::hasZoneObject);
}

bool LiesIn(const std::string& zoneId, const std::string& zoneObjectId)
{
    return std::ranges::any_of(Facts().GetZoneMapDataByZone(zoneId), [&](const auto& area) {
        return GameSystem<TILED_DataProvider>().GetLayerObjects(zoneId, area->layerId).contains(zoneObjectId);
    });
}

bool CanOpenArea()
{
    const auto progress = Facts().GetProgressionData();
    return std::ranges::any_of(Facts().GetZoneMapDataByZone(CurrentLevel()->id), [&](const auto& area) {
        return area->pirateLevel <= progress->pirateLevel &&
               !progress->IsAreaUnlocked(area->zoneLevelId, area->layerId);
    });
}

} // namespace

void Navigator::GoTo(const std::string& levelId)
{
    for (int legs = 0; hands.Settle(), CurrentLevel()->id != levelId; ++legs) {
        if (legs == kMostLegs)
            Fail("cannot get from {} to {}", CurrentLevel()->id, levelId);
        TakeNextLeg(levelId);
    }
}

void Navigator::GoAshore()
{
    if (IsAtSea())
        GoTo(Facts().GetPlayerData()->currentIslandLevelId);
}

void Navigator::TakeNextLeg(const std::string& levelId)
{
    if (!IsAtSea()) {
        const bool hasShortcut =
            levelId == Constants::CAMP_LEVEL_ID && hands.CanPush(GUIPanels::kLevelHud, "camp_island");
        hands.Push(GUIPanels::kLevelHud, hasShortcut ? "camp_island" : "goto_zone");
        return;
    }
    OpenAreas();
    const std::string& place = Facts().GetLevelDetails(levelId)->zoneObjectId;
    if (LiesIn(CurrentLevel()->id, place))
        return Dock(place);
    for (const std::string& zoneId : Facts().GetGameConfig()->visibleZonesOnWorldMap) {
        if (zoneId != CurrentLevel()->id)
            return Dock(Facts().GetLevelDetails(zoneId)->zoneObjectId);
    }
}

void Navigator::OpenAreas()
{
    FightOffAttackers();
    if (!CurrentLevel()->isZone || !CanOpenArea() || GameSystem<SceneSystem>().IsPlayerShipUnderAttack())
        return;
    hands.Push(GUIPanels::kZoneHud, "open_world_map");
    hands.Wait(0.6f);
    // A fight that flares up meanwhile may keep the map shut; the next leg tries again.
    if (hands.session.StepUntil([&] { return hands.Sees("visible ZoneMapPanel/Explore"); }, 3)) {
        hands.Run("tap ZoneMapPanel/Explore");
        // Clearing waters may take the player somewhere by itself, and the map with them: a person looks first.
        hands.Wait(1);
    }
    if (hands.Sees("visible ZoneMapPanel/Close"))
        hands.Run("tap ZoneMapPanel/Close");
    hands.Settle();
}

void Navigator::Dock(const std::string& zoneObjectId)
{
    if (!IsAfloat(zoneObjectId))
        return;
    Sail([&] { DockAt(hands.session, zoneObjectId, kLegSeconds); });
    if (IsPanelOpen(GUIPanels::kYesNo))
        hands.Push(GUIPanels::kYesNo, "yes");
}

void Navigator::FightOffAttackers()
{
    const GameEntity ship = GameSystem<SceneSystem>().GetPlayerShip();
    for (GameEntity enemy : Entities(GameMatcher::AIShip)) {
        if (ship && enemy && enemy.aIShip().fightTarget == ship)
            Sail([&] { Chase(hands.session, enemy.objectId(), kLegSeconds); });
    }
}

// Running out of time is no fault here: a fight or a dialog may have come between, and the caller tries again.
void Navigator::Sail(const std::function<void()>& voyage)
{
    try {
        if (GameSystem<SceneSystem>().GetPlayerShip()) {
            voyage();
            hands.session.FailOnLoggedError();
        }
    } catch (const Error&) {
        if (Log::ErrorCount() > 0)
            throw;
    }
    hands.Wait(0.3f);
    RecoverIfSunk();
}

void Navigator::RecoverIfSunk()
{
    if (!IsAtSea() || GameSystem<SceneSystem>().GetPlayerShip())
        return;
    hands.session.StepUntil([&] { return IsPanelOpen(GUIPanels::kRespawn); }, 5);
    hands.Settle();
    // A last shot of ours may have won the fight as we sank; the victory is answered by the duel.
    if (IsPanelOpen(GUIPanels::kArenaVictory))
        return;
    fmt::print("    sunk in {}\n", CurrentLevel()->id);
    hands.Push(GUIPanels::kRespawn,
               Facts().HasSC(Facts().GetGameConfig()->shipRespawnSCCost) ? "respaw_here" : "respaw_island");
    hands.Settle();
    if (!IsAtSea())
        hands.Wait(kSecondsToMend);
}

void Navigator::Hunt(const std::string& zoneId, const std::string& objectId)
{
    GoTo(zoneId);
    OpenAreas();
    if (IsAfloat(objectId))
        Sail([&] { Chase(hands.session, objectId, kRoundSeconds); });
    else
        hands.session.StepSeconds(5);
}

void Navigator::Duel(const std::string& opponentId)
{
    GoAshore();
    hands.Wait(kSecondsToMend);
    hands.Push(GUIPanels::kLevelHud, "pirate_blacklist");
    hands.Wait(1);
    hands.Run("tap PirateBlackListPanel/Challenge");
    hands.Settle();
    for (int rounds = 0; rounds < kMostLegs && IsAfloat(opponentId); ++rounds)
        Sail([&] { Chase(hands.session, opponentId, kRoundSeconds); });
    if (!IsPanelOpen(GUIPanels::kArenaVictory))
        return;
    hands.Push(GUIPanels::kArenaVictory, "close");
    hands.Settle();
    hands.Wait(1);
    // Every bounty that is due, not only the first in the list, each brought into sight first.
    constexpr int kMostBounties = 8;
    for (int bounties = 0;
         bounties == 0 || (bounties < kMostBounties && hands.Sees("views PirateBlackListPanel/Collect > 0"));
         ++bounties) {
        hands.Run("scroll-to PirateBlackListPanel/Collect");
        hands.Run("tap PirateBlackListPanel/Collect");
        hands.Wait(0.5f);
    }
    hands.Push(GUIPanels::kBlackList, "close");
}

} // namespace saltmarrow::driver
