/*
 * Fills the chest widgets from the entity they belong to and turns taps into changes on that
 * entity. The locked chests share a base that wires the button to a virtual Unlock, adds the loot
 * previews in Setup and gives them back in Disable. The premium chest pays and runs a command,
 * while the timed chest sets a flag on the entity's timed command. Both timed widgets read that
 * same component on every update, so they agree on the countdown.
 */
#include "game/screens/chests/ChestHUDs.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/GameConfig.h"
#include "game/core/design/ObjectData.h"
#include "game/core/utils/GameUtils.h"
#include "game/screens/chests/LootPreviews.h"
#include "game/screens/shop/GemSpeedUp.h"
#include "game/screens/shop/ShopItemPanelSystem.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(PremiumLockedChestHUD)
REGISTER_BEHAVIOUR(TimedLockedChestExpandedHUD)
REGISTER_BEHAVIOUR(TimedLockedChestHUD)
REGISTER_BEHAVIOUR(TapLootHUD)

namespace {

// A template, since the two timed widgets share only the names of these fields and no base that
// holds them.
template <class TimedChestHUD>
void ShowCountdown(const TimedChestHUD& hud, bool showSeconds)
{
    const bool running = HasRunningTimer(hud.entity);
    hud.timerStoppedContainer->SetActive(!running);
    hud.timerStartedContainer->SetActive(running);
    if (running)
        hud.remainingTime->SetText(GameUtils::GetFormattedTime(hud.entity.timedCommand().remainingTime, showSeconds));
}

} // namespace

void LockedChestHUD::Awake()
{
    HUD_Object::Awake();
    // Wired here and not in Setup, which would add one more listener each time it ran. The call is
    // virtual, so it reaches the subclass's Unlock.
    unlockButton->onClick.Add({this, &LockedChestHUD::Unlock});
}

void LockedChestHUD::Setup(const std::string& hudId, GameEntity owner)
{
    HUD_Object::Setup(hudId, owner);
    AddLootPreviews(entity, componentsParent);
    title->SetText(WidgetParts::ObjectName(entity.objectId()));
}

void LockedChestHUD::Disable()
{
    // Setup adds previews without clearing old ones, so any left here would show up beside those
    // of the next chest.
    WidgetParts::ReleaseChildren(componentsParent);
    HUD_Object::Disable();
}

void PremiumLockedChestHUD::Setup(const std::string& hudId, GameEntity owner)
{
    LockedChestHUD::Setup(hudId, owner);
    cost->SetText(std::to_string(Price()));
}

// The label, the charge and the analytics all take the price from here, so they cannot differ. The
// chest's object id must have a GridObjectDataExtension record.
int PremiumLockedChestHUD::Price() const
{
    return database->Get<GridObjectDataExtension>(entity.objectId())->hardCurrencyPrice;
}

void PremiumLockedChestHUD::Unlock()
{
    // If the gems are not spent, nothing is tracked and the chest stays locked.
    if (!shopPanel->TrySpendGems(Price()))
        return;
    AnalyticTracker::TrackSpendHC("premium_chest", Price(), entity.objectId(), entity.objectId());
    commandSystem->Execute({}, entity.command().onPremiumUnlockCommand, entity);
}

void TimedLockedChestExpandedHUD::Awake()
{
    LockedChestHUD::Awake();
    speedUpButton->onClick.Add({this, &TimedLockedChestExpandedHUD::OnSpeedUp});
}

void TimedLockedChestExpandedHUD::Setup(const std::string& hudId, GameEntity owner)
{
    LockedChestHUD::Setup(hudId, owner);
    speedUpCost->SetText(std::to_string(dataProvider->GetGameConfig()->timerSpeedUpGobalHC));
    // Ends any settling left on the button before UpdateHUD calls Keep on it for this chest.
    settling.Release(speedUpButton);
    UpdateHUD();
}

void TimedLockedChestExpandedHUD::UpdateHUD()
{
    ShowCountdown(*this, true);
    speedUpContainer->SetActive(HasRunningTimer(entity));
    settling.Keep(speedUpButton);
}

// The speed-up comes up where the unlock button was, under the finger that tapped it.
void TimedLockedChestExpandedHUD::Unlock()
{
    // Only a stopped timer can be started, so a repeated tap neither restarts it nor arms the
    // button again.
    if (!entity.hasTimedCommand() || entity.timedCommand().enabled)
        return;
    entity.timedCommand().enabled = true;
    // Armed before UpdateHUD, which shows the speed-up and then calls Keep.
    settling.Arm(speedUpButton);
    UpdateHUD();
}

void TimedLockedChestExpandedHUD::OnSpeedUp()
{
    // A second tap of a double tap on unlock ends here, so it starts the timer without also
    // speeding it up.
    if (!settling.IsReady())
        return;
    SpeedUpTimerOf(entity, Object());
    UpdateHUD();
}

void TimedLockedChestHUD::UpdateHUD()
{
    ShowCountdown(*this, false);
}

void TapLootHUD::UpdateHUD()
{
    // Without a loot holder the last amount stays on the label.
    if (entity.hasLootHolder())
        shownAmount.Show(*amountText, entity.lootHolder().GetTotalLootCount());
}

} // namespace saltmarrow
