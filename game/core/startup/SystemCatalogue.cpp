/*
 * Looks up a remembered class name and resolves its object with its roles, throwing for an unknown
 * name, and passes the recorded commands to the command system under their keys.
 */
#include "game/core/startup/SystemCatalogue.h"

#include "game/core/commands/CommandSystem.h"

namespace saltmarrow {

SystemCatalogue::Roles SystemCatalogue::Resolve(std::string_view className) const
{
    if (!classes.contains(className))
        Fail("No class {} is bound", className);
    return classes.at(className)(container);
}

void SystemCatalogue::RegisterCommands(CommandSystem& commandSystem) const
{
    for (const CommandEntry& command : commands)
        commandSystem.AddCommand(command.key, command.resolve(container));
}

} // namespace saltmarrow
