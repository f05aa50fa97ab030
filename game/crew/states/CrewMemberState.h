#pragma once

#include "game/crew/fsm/WalkerState.h"

namespace saltmarrow {

class CrewFSMProvider;
class FactoryEntity;
enum class CrewState;

// Base of the states of a crew member.
class CrewMemberState : public WalkerState {
protected:
    CrewMemberComponent& Member() const { return entity.crewMember(); }
    void Send(std::string_view worldEvent) const;
    void Halt(const char* clip = kIdleClip) const;
    void ForgetPair() const;
    // Keeps an effect on the object, and makes it when there is none yet.
    void Mark(GameEntity& effect, const std::string& vfxId, GameEntity object) const;
    static void Unmark(GameEntity effect);

private:
    Inject<CrewFSMProvider> crewFsmProvider;
    Inject<FactoryEntity> factoryEntity;
};

CrewState CrewStateOf(GameEntity member);

} // namespace saltmarrow
