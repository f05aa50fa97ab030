// What a thief does between landing and sailing away. The camera follows throughout.
#pragma once

#include "game/crew/fsm/WalkerState.h"

namespace saltmarrow {

class CameraService;
class FactoryGUI;
class SceneSystem;
class ThiefFSMProvider;
class ThiefInstatiationSystem;

class ThiefState : public WalkerState {
protected:
    ThiefComponent& Thief() const { return entity.thief(); }
    void Send(std::string_view worldEvent) const;
    Vec3 BoardingPoint() const;
    Vec3 CameraPosition() const;
    void CenterCamera() const;

    Inject<CameraService> cameraService;

private:
    Inject<ThiefFSMProvider> thiefFsmProvider;
    Inject<SceneSystem> sceneSystem;
};

// Stands aboard: for a moment before the raid, and for good after it.
class ThiefIdle final : public ThiefState {
public:
    void OnEnter(IFSM* previousState) override;
    void Update() override;

private:
    float waitTime = 0;
    bool enableWaitTime = false;
};

class ThiefStealing final : public ThiefState {
public:
    void OnEnter(IFSM*) override;
    void Update() override;
    void OnExit(IFSM*) override;

private:
    void ChooseTarget();
};

class ThiefReturning final : public ThiefState {
public:
    void OnEnter(IFSM*) override;
    void Update() override;
    void OnExit(IFSM*) override;

private:
    Inject<FactoryGUI> factoryGUI;
    Inject<ThiefInstatiationSystem> thiefInstatiationSystem;
};

} // namespace saltmarrow
