#include "game/screens/bindings/UIEnablerSystem.h"

#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/save/PlayerData.h"

namespace saltmarrow {

void UIEnablerSystem::Initialize()
{
    // A copy, since the command writes to the list.
    for (const std::string& view : std::vector(dataProvider->GetPlayerData()->enabledUI))
        commandSystem->Execute({}, CommandData{.type = Constants::COMMAND_ENABLE_UI, .output = view}, GameEntity());
}

} // namespace saltmarrow
