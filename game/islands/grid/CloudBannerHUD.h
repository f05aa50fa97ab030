/*
 * Holds the views and services of a cloud's banner, whose lock state is not stored but worked out
 * from the cloud's record and the player's progress.
 */
#pragma once

#include "engine/di/Inject.h"
#include "game/framework/hud/HUD_Object.h"

namespace saltmarrow {

class Button;
class CloudSystem;
class DataProviderSystem;
class IGameServiceLocator;
class Label;
class ObjectSelectorHUDSystem;
class SceneSystem;
struct PirateLeveledUpEvent;
struct ToggleCloudBannerHudTutorialEvent;

// The banner over an island's cloud: the pirate level it needs, and the button that lifts it.
class CloudBannerHUD final : public HUD_Object {
public:
    // UpdateLockState turns on at most one of these two, and neither when the cloud is too many
    // levels away.
    ObjectRef locked;
    ObjectRef unlocked;
    Handle<Label> requiredLevel;
    Handle<Button> confirmButton;
    FIELDS_AFTER(HUD_Object, locked, unlocked, requiredLevel, confirmButton)

    void Setup(const std::string& hudId, GameEntity owner) override;
    void Disable() override;

private:
    void Awake() override;
    void OnPirateLeveledUp(const PirateLeveledUpEvent&) { UpdateLockState(); }
    void OnToggledByTutorial(const ToggleCloudBannerHudTutorialEvent& event);
    void UpdateLockState();
    // Zero or less means that the level is reached. The entity must have a cloud, which both
    // callers check first.
    int LevelsToGo();
    void Confirm();

    Inject<CloudSystem> cloudSystem;
    Inject<DataProviderSystem> dataProvider;
    Inject<SceneSystem> sceneSystem;
    Inject<ObjectSelectorHUDSystem> objectSelectorHUD;
    Inject<IGameServiceLocator> serviceLocator;
};

} // namespace saltmarrow
