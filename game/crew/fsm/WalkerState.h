#pragma once

#include "engine/di/Inject.h"
#include "game/crew/fsm/FSMProvider.h"

namespace saltmarrow {

class DataProviderSystem;
class FSMSystem;

// Base of the states of people who walk on a grid. A state only says where to go; a system does the walking.
class WalkerState : public IFSM {
public:
    void Update() override {}
    void OnExit(IFSM*) override {}

protected:
    static constexpr char kIdleClip[] = "idle";
    static constexpr char kWalkClip[] = "walk";
    static constexpr char kHarvestClip[] = "harvest";

    void Animate(const char* trigger) const;
    // Near enough to work there. The setting is compared with the squared distance.
    bool HasReached(Vec3 point) const;

    Inject<FSMSystem> fsmSystem;
    Inject<DataProviderSystem> dataProvider;
};

} // namespace saltmarrow
