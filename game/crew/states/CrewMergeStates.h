// The states of a crew member who carries one object to its twin.
#pragma once

#include "game/crew/states/CrewMemberState.h"

namespace saltmarrow {

class DragSystem;
class GridService;
class MergeSystem;

class CrewMerging : public CrewMemberState {
protected:
    // The two are still alike, the second stands on the grid, and the player holds neither.
    bool IsPairValid() const;

    Inject<GridService> gridService;
    Inject<DragSystem> dragSystem;
    GameEntity toMergeFX;
};

class CrewGotoMerge final : public CrewMerging {
public:
    void OnEnter(IFSM*) override;
    void Update() override;
    void OnExit(IFSM*) override;

private:
    void MarkPair();

    Vec3 initFromMergePos{0};
    GameEntity fromMergeFX;
};

// An interrupted member puts the object down where they stand.
class CrewCarryMerge final : public CrewMerging {
public:
    void OnEnter(IFSM*) override;
    void Update() override;
    void OnExit(IFSM*) override;

    void CancelState();

private:
    void PutDown(GameEntity carried, GameEntity partner);

    Inject<MergeSystem> mergeSystem;
    Vec3 initToMergePos{0};
};

} // namespace saltmarrow
