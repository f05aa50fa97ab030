#pragma once

#include "game/core/entities/GameEntity.h"

#include <functional>

namespace saltmarrow {

// What a command reports to whoever ran it.
struct CommandCallback {
    bool completed = false;
    GameEntity spawned; // the entity the command created or acted on
};

// May be empty. It is called inside the run, and possibly several times: chained commands report to it too.
using OnCommand = std::function<void(const CommandCallback&)>;

} // namespace saltmarrow
