#pragma once

#include "game/core/Ptr.h"
#include "game/core/design/CrewMemberData.h"
#include "game/core/entities/GameEntity.h"

#include <string>
#include <vector>

// The components of the people who walk on the grids.
namespace saltmarrow {

class IFSM;
struct FSMTransition;
struct ThiefData;

struct CrewMemberComponent {
    Ptr<const CrewMemberData> data;
    Vec3 movePosition = Vec3(0);
    GameEntity target; // what it harvests
    GameEntity fromMerge;
    GameEntity toMerge;
    CrewMemberDetails crewMemberDetails;
};

struct ThiefComponent {
    Ptr<const ThiefData> thiefData;
    std::vector<GameEntity> stealItems;
    std::vector<GameEntity> collectedItems;
    GameEntity target;
    Vec3 targetPosition = Vec3(0);
    float moveSpeed = 0;

    const std::string& GetId() const;
};

struct FSMComponent {
    Ptr<IFSM> currenState;                             // hold a copy while calling it: the call may switch states
    Ptr<const std::vector<FSMTransition>> transitions; // shared by all entities of a kind
};

} // namespace saltmarrow
