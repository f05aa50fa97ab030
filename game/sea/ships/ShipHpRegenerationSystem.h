#pragma once

#include "engine/di/Inject.h"
#include "game/core/Ptr.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/systems/AwakeStateSystem.h"

namespace saltmarrow {

class DataBindingService;
class DataProviderSystem;

// Repairs the ship in port about once a second, from the objects on the grid that regenerate.
class ShipHpRegenerationSystem final : public AwakeStateSystem, public IExecuteSystem {
public:
    void Initialize() override;
    void Execute() override;

private:
    enum class RegenStates { REGEN, NOT_REGEN };

    void Awake() override;
    void StartRegen();
    void UpdateHpRegen(bool ignoreTimer);
    void CalcHpRegen();
    void CheckIfFullHp();

    Inject<DataProviderSystem> dataProviderSystem;
    Inject<DataBindingService> dataBinding;

    RegenStates currRegenState = RegenStates::REGEN;
    Ptr<PlayerData> playerData;
    float elapseTime = 0;
};

} // namespace saltmarrow
