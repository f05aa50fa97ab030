// The pirate level and its experience bar, on the panel "pirate_level_hud".
#pragma once

#include "engine/di/Inject.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

namespace saltmarrow {

class Animator;
class Button;
class IGameDataProvider;
class IGameServiceLocator;
class Label;
class Slider;

class PirateLevelViewPresenter final : public Behaviour {
public:
    Handle<Button> barButton;
    Handle<Label> levelText;
    Handle<Label> xpText;
    Handle<Slider> xpBar;
    ObjectRef icon;
    Handle<Animator> animator;
    float barFillTime = 1;
    FIELDS(barButton, levelText, xpText, xpBar, icon, animator, barFillTime)

    // Shows the saved level. A second call throws.
    void Init();
    // Fills the bar from what it shows to the new state, and publishes each level that it passes.
    void SetData(int newLevel, int newXp);
    // Where flying experience lands.
    Vec3 VfxPosition() const;

private:
    void OpenInfo();
    Routine Animate(int newLevel, int newXp);
    Routine Fill(int level, int endXp);
    int LevelUpXp(int level) const;
    int MaxLevel() const;
    void ShowLevel(int level, int xp, float fill);
    void ShowMaxLevel();

    Inject<IGameDataProvider> dataProvider;
    Inject<IGameServiceLocator> serviceLocator;
    RoutineHandle animation;
    int viewLevel = 0;
    int viewXp = 0;
    bool initialized = false;
};

} // namespace saltmarrow
