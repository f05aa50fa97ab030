#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/framework/gui/IGUIController.h"

namespace saltmarrow {

class DataProviderSystem;
class GUIService;

// The currency page as a panel of its own, for the states that list it.
class CurrencyShopPanelSystem final : public IInitializeSystem, public IGUIController {
public:
    void Initialize() override;

    void OnAppear() override {}
    void OnDisappear() override {}
    void OnRefresh() override {}

private:
    void Close();

    Inject<GUIService> guiService;
    Inject<DataProviderSystem> dataProvider;
};

} // namespace saltmarrow
