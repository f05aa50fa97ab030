/*
 * Drives the currency bar by copying the soft and hard currency of the save record into data
 * bindings, and plays the coins that fly into it. Execute polls the record each frame, but stands
 * still while currencyHUDUpdateDelay is zero or more. A flight raises that delay, so the shown
 * amount can climb in steps through CountUp although the record may already hold the final sum.
 * Once the delay has run out, the next poll brings the bar back in line with the record.
 */
#include "game/screens/shop/CurrencyPanelSystem.h"

#include "engine/routines/Routine.h"
#include "engine/time/Time.h"
#include "game/core/Constants.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/ObjectData.h"
#include "game/core/save/PlayerData.h"
#include "game/core/utils/ConversionUtils.h"
#include "game/framework/core/SceneAttachment.h"
#include "game/framework/databinding/DataBindingService.h"
#include "game/framework/factory/FactoryEntity.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/bindings/BindingKeys.h"
#include "game/screens/shop/ShopItemPanelSystem.h"

namespace saltmarrow {

namespace {
constexpr int kGoldPerCoin = 500;
constexpr int kMaxCoins = 10;
constexpr float kCoinInterval = 0.1f;
} // namespace

void CurrencyPanelSystem::Initialize()
{
    const Handle<GUIPanelView> view = guiService->GetPanelView(GUIPanels::kCurrencyHud)->AssignController(this);
    currencyData = dataProvider->GetCurrencyData();
    // The record comes from the same key as the effect FlyCoins spawns, so its activeTime tells
    // CountUp how long a coin is under way.
    scVfxData = database->Get<VFXData>(Constants::DB_KEY_FLOATING_COIN_VFX);
    currencyHUDUpdateDelay = 0;
    view->OnClick("game.ui.economy.sc.currency_hud.button", {this, &CurrencyPanelSystem::OpenCurrencyPage});
    view->OnClick("game.ui.economy.hc.currency_hud.button", {this, &CurrencyPanelSystem::OpenCurrencyPage});
    // Forced because the cached amounts start at 0: a record that also holds 0 would look
    // unchanged and never be published.
    UpdateCurrencyHUD(true);
}

void CurrencyPanelSystem::Execute()
{
    // The delay holds back gems as well as gold, so a gem change during a flight shows only after
    // it.
    if (currencyHUDUpdateDelay >= 0)
        currencyHUDUpdateDelay -= Time::EngineDelta();
    else
        UpdateCurrencyHUD(false);
}

void CurrencyPanelSystem::UpdateCurrencyHUD(bool force)
{
    if (force || currentSC != currencyData->softCurrency)
        ShowGold(currencyData->softCurrency);
    if (force || currentHC != currencyData->hardCurrency) {
        currentHC = currencyData->hardCurrency;
        databinding->AddData(BindingKeys::kEconomyHC, ConversionUtils::FormatCost(currentHC));
    }
}

// Sets currentSC along with the binding, since CountUp adds its next step to that value and
// UpdateCurrencyHUD compares the record with it.
void CurrencyPanelSystem::ShowGold(int amount)
{
    currentSC = amount;
    databinding->AddData(BindingKeys::kEconomySC, ConversionUtils::FormatCost(amount));
}

void CurrencyPanelSystem::OpenCurrencyPage()
{
    if (!TutorialService::IsTutorialActive())
        shopPanel->ShowCurrencyPanel();
}

void CurrencyPanelSystem::AnimateCoinsToHUD(Vec3 worldPos, int sfPrice)
{
    SceneAttachment::AttachRoutine(FlyCoins(worldPos, sfPrice));
}

Routine CurrencyPanelSystem::FlyCoins(Vec3 worldPos, int price)
{
    factoryGUI->DisplayFloatingTextWorldPos(fmt::format("+{}", price), worldPos, Constants::DB_KEY_SC_FLOATING_TEXT_VFX,
                                            100);
    // A price of 1250 gives 2 coins of 625, 200 still gives 1 coin, and 7000 would give 14 but is
    // held to 10 coins of 700. The lower bound of 1 also keeps the division below from dividing by
    // zero.
    const int coins = Clamp(price / kGoldPerCoin, 1, kMaxCoins);
    // With the 0.1 added for each coin, the delay outlasts the last step of CountUp by about two
    // intervals, so the poll does not jump to the final sum early. Flights that overlap add their
    // delays together.
    currencyHUDUpdateDelay += scVfxData->activeTime + kCoinInterval;
    SceneAttachment::AttachRoutine(CountUp(coins, price / coins));
    for (int i = 0; i < coins; ++i) {
        currencyHUDUpdateDelay += kCoinInterval;
        factoryEntity->CreateVFX(Constants::DB_KEY_FLOATING_COIN_VFX, worldPos);
        co_await WaitSeconds{kCoinInterval};
    }
}

// What the whole steps leave over shows when the bar follows the record again.
Routine CurrencyPanelSystem::CountUp(int steps, int step)
{
    co_await WaitSeconds{scVfxData->activeTime};
    for (int i = 0; i < steps; ++i) {
        ShowGold(currentSC + step);
        co_await WaitSeconds{kCoinInterval};
    }
}

} // namespace saltmarrow
