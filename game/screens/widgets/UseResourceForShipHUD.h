/*
 * Holds the settings and the per-object state of the ship hint, which two kinds of event and the
 * frame update all change. String events tell of the ship, entity events of drags and orders.
 */
#pragma once

#include "engine/di/Inject.h"
#include "game/core/ValueTypes.h"
#include "game/framework/core/EventDispatcherService.h"
#include "game/framework/hud/HUD_Object.h"

namespace saltmarrow {

class DataProviderSystem;
class SceneSystem;

// Reminds a new player, now and then, that the ship's order wants this object.
class UseResourceForShipHUD final : public HUD_Object,
                                    public IEventListener<std::string>,
                                    public IEventListener<GameEntity> {
public:
    ObjectRef hintContainer;
    IntRange activationShipLevelRange; // both ends included
    FloatRange activationTimeRange;    // the pause between hints
    float activeTime = 0;

    FIELDS_AFTER(HUD_Object, hintContainer, activationShipLevelRange, activationTimeRange, activeTime)

    void Setup(const std::string& hudId, GameEntity owner) override;
    void UpdateHUD() override;
    void Disable() override;
    void Receive(const std::string& eventId, const std::string& value) override;
    void Receive(const std::string& eventId, const GameEntity& subject) override;

private:
    void Awake() override;
    void Check();
    bool IsWantedByShip();
    void Reset();

    Inject<DataProviderSystem> dataProvider;
    Inject<SceneSystem> sceneSystem;

    // Looked up on first need and kept until Disable.
    GameEntity ship;
    bool enable = false;
    // While false, entity events are ignored; a ship event can make it true again through Check.
    bool isValidLevel = false;
    // What is left of the pause. 0 means that none is running, as while the hint is up.
    float delay = 0;
    float currentActiveTime = 0;
};

} // namespace saltmarrow
