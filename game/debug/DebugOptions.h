// What the debug console offers.
#pragma once

#include "engine/debug/DebugConsole.h"
#include "engine/di/Inject.h"

namespace saltmarrow {

class DataProviderSystem;
class IGameServiceLocator;
class SceneSystem;
class ShortcutSystem;

class DebugOptions {
public:
    std::string levelId;
    int amount = 0;
    std::string objectId;
    std::string tutorialId;

    // The values above and every button, in the order shown.
    std::vector<DebugOption> List();

private:
    void AddXp(int xp);
    void DestroyPlayerShip();
    void ResetThief();
    static void ForceRestartGame();
    static void ToggleDebugLanguage();

    Inject<DataProviderSystem> dataProvider;
    Inject<IGameServiceLocator> serviceLocator;
    Inject<SceneSystem> sceneSystem;
    Inject<ShortcutSystem> shortcuts;
};

} // namespace saltmarrow
