#pragma once

#include "engine/ecs/EntityStore.h"
#include "game/core/entities/GameComponentsLookup.h"

// A matcher for each slot, and their combinations:
//     GameMatcher::AllOf(GameMatcher::View, GameMatcher::AIShip).NoneOf(GameMatcher::DestroyZoneEntity)
namespace saltmarrow::GameMatcher {

#define GAME_SLOT_MATCHER(slot, Name, ...) inline constexpr Matcher Name = Matcher::Of(slot);
GAME_DATA_SLOTS(GAME_SLOT_MATCHER)
GAME_FLAG_SLOTS(GAME_SLOT_MATCHER)
#undef GAME_SLOT_MATCHER

constexpr Matcher SlotMatcher(Matcher matcher)
{
    return matcher;
}

constexpr Matcher SlotMatcher(int slot)
{
    return Matcher::Of(slot);
}

// Of matchers or of slot numbers.
template <class... Slots>
constexpr Matcher AllOf(Slots... slots)
{
    return Matcher::AllOf(SlotMatcher(slots)...);
}

template <class... Slots>
constexpr Matcher AnyOf(Slots... slots)
{
    return Matcher::AnyOf(SlotMatcher(slots)...);
}

} // namespace saltmarrow::GameMatcher
