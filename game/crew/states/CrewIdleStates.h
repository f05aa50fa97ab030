// The states of a crew member without a job.
#pragma once

#include "game/crew/states/CrewMemberState.h"

namespace saltmarrow {

class CrewControlSystem;
class GridService;

// Walks somewhere at once, and then thinks about another spot every few seconds.
class CrewStrolling : public CrewMemberState {
public:
    void OnEnter(IFSM*) override { Halt(); }

protected:
    void Stroll(float arrivalSqrDistance);
    void WalkTo(Vec3 spot);
    virtual void ChooseSpot() = 0;

    Inject<GridService> gridService;

private:
    float currentThinkTime = 0;
    bool walk = false;
    bool forceWalk = true;
};

class CrewNotHired final : public CrewStrolling {
public:
    void OnEnter(IFSM* previousState) override;
    void Update() override;

private:
    void ChooseSpot() override;

    std::vector<GameEntity> cells;
};

// Keeps to the two outer edges of the deck, and looks for something to merge once on every return.
class CrewHired final : public CrewStrolling {
public:
    void OnEnter(IFSM* previousState) override;
    void Update() override;

private:
    void ChooseSpot() override;

    Inject<CrewControlSystem> crewControlSystem;
    bool executeAutoMerge = false;
};

class CrewSelectedNotHired final : public CrewMemberState {
public:
    void OnEnter(IFSM*) override { Halt(); }
};

class CrewSelectedHired final : public CrewMemberState {
public:
    void OnEnter(IFSM*) override
    {
        Halt();
        ForgetPair();
    }
};

class CrewFreeze final : public CrewMemberState {
public:
    void OnEnter(IFSM*) override { Halt(); }
};

} // namespace saltmarrow
