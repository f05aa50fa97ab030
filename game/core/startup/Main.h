#pragma once

#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/core/startup/GameSystemGroups.h"
#include "game/core/startup/SystemCatalogue.h"

namespace saltmarrow {

class AsyncDataLoader;
class AsyncProgressBar;
class Camera;

// The entry object. It boots the framework and builds the container; once the data-policy gate has opened it loads the
// data and the first level, and from then on runs the system groups in every frame.
class Main final : public Behaviour {
public:
    bool IsRunning() const { return executeFrame; }
    const GameSystemGroups& Groups() const { return groups; }
    // Blocks while the worker thread is reading the tables.
    void WaitForLoader() const;

    Handle<AsyncProgressBar> asyncProgressBar;
    Handle<Camera> isometricCamera;
    Handle<Camera> cartesianCamera;

    FIELDS(asyncProgressBar, isometricCamera, cartesianCamera)

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Create();
    void InstallDIContainer();
    void LoadGame();
    void StartGame();
    void PreReadZoneMaps();
    void InitializeSystems();
    void SetupTutorialActionHandler();
    void LoadCurrentLevel();

    Container container;
    SystemCatalogue catalogue{container};
    GameSystemGroups groups;
    AsyncDataLoader* asyncDataLoader = nullptr;
    bool executeFrame = false;
};

} // namespace saltmarrow
