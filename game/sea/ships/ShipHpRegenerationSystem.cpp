/*
 * Switches between two states: while regenerating it adds the summed rate to the hull on a timer,
 * and on reaching the maximum it stops, refills the armour and clears the shown rate. Execute
 * starts it again when the hull differs from the maximum.
 */
#include "game/sea/ships/ShipHpRegenerationSystem.h"

#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/entities/Contexts.h"
#include "game/core/save/PlayerData.h"
#include "game/core/time/GameTimeSystem.h"
#include "game/framework/databinding/DataBindingService.h"
#include "game/screens/bindings/BindingKeys.h"

namespace saltmarrow {

void ShipHpRegenerationSystem::Awake()
{
    playerData = dataProviderSystem->GetPlayerData();
}

void ShipHpRegenerationSystem::Initialize()
{
    AwakeStateSystem::Initialize();
    StartRegen();
}

void ShipHpRegenerationSystem::Execute()
{
    // A hull above the maximum also restarts it, and the clamp then brings it down.
    if (currRegenState == RegenStates::REGEN)
        UpdateHpRegen(false);
    else if (std::abs(playerData->currentShipHp - playerData->maxShipExtendedHp()) > kFloatEpsilon)
        StartRegen();
}

void ShipHpRegenerationSystem::StartRegen()
{
    currRegenState = RegenStates::REGEN;
    UpdateHpRegen(true);
}

void ShipHpRegenerationSystem::UpdateHpRegen(bool ignoreTimer)
{
    // StartRegen ignores the timer, so the first second's worth comes at once.
    if (elapseTime > 1 || ignoreTimer) {
        CalcHpRegen();
        elapseTime = 0;
    } else {
        // Unscaled, so the game's time scale doesn't slow the repair.
        elapseTime += GameTimeSystem::unscaledDeltaTime();
    }
    CheckIfFullHp();
}

void ShipHpRegenerationSystem::CalcHpRegen()
{
    float rate = 0;
    for (GameEntity source : Entities(GameMatcher::HpRegeneration))
        rate += source.hpRegeneration().hpPerSecond;
    // A rate of zero leaves the hull as it is, and the state stays at REGEN until it is full.
    playerData->currentShipHp += rate;
    if (rate > 0)
        dataBinding->AddData(BindingKeys::kShipHpRegen, fmt::format("+{:.1f}/sec", rate));
}

void ShipHpRegenerationSystem::CheckIfFullHp()
{
    const float maxHp = playerData->maxShipExtendedHp();
    // Checked before the clamp: 98 + 5 against a maximum of 100 counts as full and is then cut to
    // 100.
    if (playerData->currentShipHp >= maxHp - kFloatEpsilon) {
        playerData->currentShipArmor = playerData->maxShipArmor;
        dataBinding->AddData(BindingKeys::kShipHpRegen, "");
        currRegenState = RegenStates::NOT_REGEN;
    }
    playerData->currentShipHp = Clamp(playerData->currentShipHp, 0, maxHp);
}

} // namespace saltmarrow
