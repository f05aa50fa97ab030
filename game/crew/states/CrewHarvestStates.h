// The states of a crew member who has been sent to harvest.
#pragma once

#include "game/crew/states/CrewMemberState.h"

namespace saltmarrow {

class CommandSystem;

// The member gets the target just after entering.
class CrewGotoHarvest final : public CrewMemberState {
public:
    void OnEnter(IFSM*) override { Animate(kWalkClip); }
    void Update() override;
    void OnExit(IFSM*) override { Unmark(harvestTargetVFX); }

private:
    GameEntity harvestTargetVFX;
};

// Runs the target's harvest command again and again, for as long as it has one.
class CrewHarvest final : public CrewMemberState {
public:
    void OnEnter(IFSM*) override;
    void Update() override;
    void OnExit(IFSM*) override { Unmark(harvestVFX); }

    float currHarvestTime = 0; // seconds until the next yield

private:
    Inject<CommandSystem> commandSystem;
    GameEntity harvestVFX;
};

} // namespace saltmarrow
