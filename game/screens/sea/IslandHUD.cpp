/*
 * Shows an island's sign at sea and lets the player's ship land there, by a tap or by lying
 * alongside long enough. UpdateHUD fills a timer while the ship is alongside and drains it
 * otherwise; once past the full time, it takes the same path as a tap. TryEnterIsland then
 * refuses, asks for the fee or loads the level. Setup has to come first, as it finds the level's
 * details and resets both the timer and the guard against loading twice.
 */
#include "game/screens/sea/IslandHUD.h"

#include "engine/base/Lists.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/text/Localization.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/utils/ConversionUtils.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/gui/SpriteAtlasService.h"
#include "game/islands/levels/LevelLoaderSystem.h"
#include "game/screens/dialogs/GenericConfirmationPanelSystem.h"
#include "game/screens/dialogs/GenericYesNoPanelSystem.h"
#include "game/screens/shop/ShopItemPanelSystem.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(IslandHUD)

void IslandHUD::Awake()
{
    HUD_Object::Awake();
    const float distance = dataProvider->GetGameConfig()->minIslandAutoEntranceDistance;
    autoEntranceSqrDistance = distance * distance;
    visitButton->onClick.Add({this, &IslandHUD::TryEnterIsland});
}

void IslandHUD::Setup(const std::string& hudId, GameEntity owner)
{
    HUD_Object::Setup(hudId, owner);
    levelDetails = dataProvider->GetLevelDetailsFromZoneObjectId(entity.objectId());
    playerShip = sceneSystem->GetPlayerShip();
    hasUnlockedIsland = dataProvider->GetProgressionData()->pirateLevel >= levelDetails->shipLevelUnlock;
    SetCanEnterLevel(true);
    entering = false;
    autoEntranceTime = 0;

    const Ptr<ZoneObjectData> island = database->Get<ZoneObjectData>(levelDetails->zoneObjectId);
    ShowState(*island);
    UpdateGauge();
    BuildIcons(*island);
}

void IslandHUD::UpdateHUD()
{
    if (!hasUnlockedIsland || !entity.hasView())
        return;
    // The ship is looked up again and the rest left to the next update, so no position is read
    // from a ship without a view.
    if (!playerShip.hasView()) {
        playerShip = sceneSystem->GetPlayerShip();
        return;
    }
    // The sign says "Tap to land" only where a tap lands; farther off, a tap answers that the ship is too far.
    const bool landsOnTap = canEnter && IsWithinReach();
    if (tapText->ActiveSelf() != landsOnTap)
        tapText->SetActive(landsOnTap);
    if (!canEnter)
        return;

    const bool isAlongside = IsShipAlongside();
    // With an entrance time of 3 seconds, 2 alongside and then 1 away leave 1 on the timer.
    // UpdateGauge clamps it afterwards, so it neither falls below zero nor piles up past the full
    // time.
    autoEntranceTime += isAlongside ? Time::EngineDelta() : -Time::EngineDelta();
    if (isAlongside && autoEntranceTime > dataProvider->GetGameConfig()->islandAutoEntranceTime)
        TryEnterIsland();
    UpdateGauge();
}

void IslandHUD::Disable()
{
    playerShip = {};
    ReleaseIcons();
    HUD_Object::Disable();
}

void IslandHUD::SetCanEnterLevel(bool value)
{
    canEnter = value;
    tapText->SetActive(value);
}

bool IslandHUD::IsWithinReach() const
{
    return Magnitude(ShipToIsland()) <= dataProvider->GetGameConfig()->minDistanceShipIsland;
}

void IslandHUD::TryEnterIsland()
{
    if (!playerShip.hasView())
        playerShip = sceneSystem->GetPlayerShip();

    // The order decides which answer the player gets. The reach test reads the ship's position, so
    // the view is checked before it. An island already visited, or one without a fee, is entered
    // with no question.
    if (!canEnter || !playerShip.hasView())
        Refuse("CAN'T ENTER");
    else if (!IsWithinReach())
        Refuse("TOO FAR");
    else if (sceneSystem->IsPlayerShipUnderAttack())
        confirmationPanel->Setup("Cannot enter if under attack");
    else if (IsVisited() || levelDetails->firstVisitCost <= 0)
        LoadLevel(levelDetails->id);
    else
        AskForFee();
}

void IslandHUD::ShowState(const ZoneObjectData& island)
{
    for (Handle<Label> name : {nameLocked, nameUnlocked})
        name->SetText(Localization::Translate("Islands/" + levelDetails->id));
    // Exactly one of these three containers shows: the lock below the needed pirate level, and
    // above it one of the other two, depending on an earlier visit.
    notVisistedContainer->SetActive(hasUnlockedIsland && !IsVisited());
    unlockContainer->SetActive(hasUnlockedIsland && IsVisited());
    lockContainer->SetActive(!hasUnlockedIsland);
    unlockLevel->SetText(std::to_string(levelDetails->shipLevelUnlock));
    for (Handle<Image> icon : {unlockHelperIcon, lockHelperIcon}) {
        icon->Object()->SetActive(!island.icon.empty());
        if (!island.icon.empty())
            icon->SetSprite(atlasService->GetSprite(island.icon));
    }
    costContainer->SetActive(levelDetails->firstVisitCost > 0);
    costText->SetText(ConversionUtils::FormatCost(levelDetails->firstVisitCost));
}

void IslandHUD::BuildIcons(const ZoneObjectData& island)
{
    ReleaseIcons();
    for (const auto& assetIds : {island.islandUIIcons, GameUtils::GetIconsForIsland(levelDetails->id, *database)}) {
        for (const std::string& assetId : assetIds)
            icons.push_back(WidgetParts::AddPooled(assetId, iconContainer));
    }
    iconContainer->SetActive(!icons.empty());
}

void IslandHUD::ReleaseIcons()
{
    // The list is emptied as it is taken, so a second call, as when Setup follows Disable, does
    // not switch off pooled icons that may be in use elsewhere by then.
    for (ObjectRef icon : std::exchange(icons, {}))
        icon->SetActive(false);
}

bool IslandHUD::IsVisited() const
{
    return Contains(dataProvider->GetProgressionData()->visitedIslands, levelDetails->id);
}

Vec3 IslandHUD::ShipToIsland() const
{
    // Height is dropped, so distances and angles are measured on the plane of the sea.
    return (entity.position() - playerShip.position()) * Vec3(1, 0, 1);
}

// A ship's bow is its left side, so this holds when it lies near the island and points at it.
bool IslandHUD::IsShipAlongside() const
{
    const Vec3 toIsland = ShipToIsland();
    // With forward (0, 0, 1) and right (1, 0, 0), an island at (-10, 0, 0) from the ship gives a
    // cross product with y = -10 and the widest possible angle to the right side. At (10, 0, 0) y
    // is +10, and the test fails.
    return SqrMagnitude(toIsland) < autoEntranceSqrDistance && !sceneSystem->IsPlayerShipUnderAttack() &&
           Cross(playerShip.transform().Forward(), toIsland).y < 0 &&
           Angle(toIsland, playerShip.transform().Right()) > dataProvider->GetGameConfig()->islandAutoEntranceAngle;
}

void IslandHUD::UpdateGauge()
{
    const float fullTime = dataProvider->GetGameConfig()->islandAutoEntranceTime;
    autoEntranceTime = Clamp(autoEntranceTime, 0, fullTime);
    autoEntranceGauge->Object()->SetActive(autoEntranceTime > 0);
    autoEntranceGauge->SetFillAmount(InverseLerp(0, fullTime, autoEntranceTime));
}

void IslandHUD::Refuse(const std::string& reason)
{
    factoryGui->DisplayFloatingTextScreenPos(reason, visitButton->Object()->Position(), "", 100);
}

void IslandHUD::AskForFee()
{
    // Turned away, the ship does not ask again at once.
    autoEntranceTime = 0;
    // After an automatic entrance the half turn points the bow away from the island, so
    // IsShipAlongside fails and the timer does not start to fill again.
    playerShip.SetEulerAngles(playerShip.eulerAngles() + Vec3(0, 180, 0));
    // The level is captured with the question, so the answer pays for the island that was asked
    // about even if Setup has since given this HUD another.
    yesNoPanel->Setup("First entrance Fee",
                      fmt::format("Pay one time {} gold to enter ?", levelDetails->firstVisitCost),
                      Action([this, level = levelDetails] { PayFee(*level); }).OwnedBy(this));
}

void IslandHUD::PayFee(const LevelDetailsData& level)
{
    if (!shop->TrySpendGold(level.firstVisitCost))
        return;
    AnalyticTracker::TrackSpendSC("island_entrance", level.firstVisitCost, level.id, level.zoneObjectId);
    LoadLevel(level.id);
}

void IslandHUD::LoadLevel(const std::string& levelId)
{
    // The exchange returns the old value, so only the first call since Setup loads. UpdateHUD can
    // call TryEnterIsland again on later updates while the ship stays alongside, and taps may come
    // on top.
    if (!std::exchange(entering, true))
        levelLoader->LoadLevelWithLoadingScreen(levelId, true, {});
}

} // namespace saltmarrow
