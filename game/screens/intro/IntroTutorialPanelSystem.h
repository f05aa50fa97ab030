// The story that opens a new game: one scene for each tap.
#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/framework/gui/GUIPanelView.h"

namespace saltmarrow {

class GUIService;

class IntroTutorialPanelGUIPanelView final : public GUIPanelView {
public:
    std::vector<ObjectRef> scenes;
    ObjectRef tapToContinue;
    // Each scene stays at least this long, so that nobody skips one by accident.
    float delayTapContinue = 1;
    FIELDS(scenes, tapToContinue, delayTapContinue)

    void StartSceneSequence();
    void TransitionToNextScene();
    bool HasFinished() const { return currentIndex >= scenes.size(); }
    void EnableCurrentScene();
    void DisableAllScenes();
    void ResetTapToContinue();

private:
    void ShowScene(std::size_t index);
    void AllowTap();

    std::size_t currentIndex = 0;
    bool canContinue = false;
};

class IntroTutorialPanelSystem final : public IInitializeSystem {
public:
    void Initialize() override;
    void CloseIntroTutorial();

private:
    void OnTap();

    Inject<GUIService> guiService;
    Handle<IntroTutorialPanelGUIPanelView> view;
};

} // namespace saltmarrow
