#pragma once

#include "engine/base/OrderedMap.h"
#include "game/core/design/Table.h"

#include <cstdint>
#include <string>

namespace saltmarrow {

// A command and its parameters: a design row, or a value that code builds for one run.
struct CommandData {
    std::string id;
    std::string type;
    bool destroyTrigger = false;
    std::string output; // what the command produces or acts on
    int count = 0;
    std::string chainedCommand;
    std::string vfx;
    std::string tutorialTrigger;
    bool animate = true;
    bool triggerSpawnCommand = true;
    bool triggerLevelLoadCommand = false;
    std::int64_t uniqueId = -1; // of a spawned crew member; -1 draws a new one
    OrderedMap<std::string, std::string> payload;

    FIELDS(id, type, destroyTrigger, output, count, chainedCommand, vfx, tutorialTrigger, animate, triggerSpawnCommand,
           triggerLevelLoadCommand, uniqueId, payload)
};

using CommandDataRoot = Table<CommandData>;

} // namespace saltmarrow
