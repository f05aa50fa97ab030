#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/Ptr.h"
#include "game/framework/gui/IGUIController.h"

namespace saltmarrow {

class DataBindingService;
class DataProviderSystem;
class DatabaseService;
class FactoryEntity;
class FactoryGUI;
class GUIService;
class Routine;
class ShopItemPanelSystem;
struct CurrencyData;
struct VFXData;

// The bar that shows gold and gems, and the coins that fly into it.
class CurrencyPanelSystem final : public IInitializeSystem, public IExecuteSystem, public IGUIController {
public:
    void Initialize() override;
    void Execute() override;

    void UpdateCurrencyHUD(bool force);
    // Only the show: the caller adds the gold, and the bar counts up to it as the coins arrive.
    void AnimateCoinsToHUD(Vec3 worldPos, int sfPrice);

    void OnAppear() override {}
    void OnDisappear() override {}
    void OnRefresh() override {}

private:
    void OpenCurrencyPage();
    void ShowGold(int amount);
    Routine FlyCoins(Vec3 worldPos, int price);
    Routine CountUp(int steps, int step);

    Inject<GUIService> guiService;
    Inject<DataProviderSystem> dataProvider;
    Inject<DatabaseService> database;
    Inject<DataBindingService> databinding;
    Inject<FactoryGUI> factoryGUI;
    Inject<FactoryEntity> factoryEntity;
    Inject<ShopItemPanelSystem> shopPanel;
    Ptr<CurrencyData> currencyData;
    Ptr<const VFXData> scVfxData;
    int currentSC = 0;
    int currentHC = 0;
    float currencyHUDUpdateDelay = 0; // until it is negative, the bar does not follow the save record
};

} // namespace saltmarrow
