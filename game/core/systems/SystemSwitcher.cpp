/*
 * Keeps groups by key and drives them: each Execute runs the current level group, unless paused,
 * and then the global one. An empty currentKey means that there is no level group. Level execution
 * starts out paused, and a switch does not change that, so ResumeExecution has to be called before
 * a level group runs.
 */
#include "game/core/systems/SystemSwitcher.h"

#include "engine/app/Engine.h"
#include "engine/ecs/Systems.h"
#include "game/core/Constants.h"
#include "game/framework/core/EventDispatcherService.h"

#include <map>

namespace saltmarrow::SystemSwitcher {

namespace {

std::map<std::string, SystemGroup*> systems;
std::string currentKey;
SystemGroup* globalSystem = nullptr;
bool runSystemExecution = false;

// The groups belong to the game's container, which goes with the engine.
void Forget()
{
    systems.clear();
    currentKey.clear();
    globalSystem = nullptr;
    runSystemExecution = false;
}

} // namespace

void Add(const std::string& key, SystemGroup& group)
{
    Engine::ForgetAtEnd(Forget);
    systems.try_emplace(key, &group);
}

void SetAsGlobal(SystemGroup& group)
{
    // The pointer is stored before the group is initialised, so a second call with the same group
    // does nothing, even from inside that initialisation.
    if (std::exchange(globalSystem, &group) != &group)
        group.InitializeOrThrow();
}

void SwitchAndInitialize(const std::string& key)
{
    const auto next = systems.find(key);
    if (key.empty() || next == systems.end())
        return;

    // The key may be a reference to currentKey, as returned by current(), and the tear-down
    // empties that string. From here on the code reads next->first, which stays valid.
    TearDownCurrent();
    currentKey = next->first;
    next->second->Initialize();
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_SWITCH_SYSTEM, next->first);
}

void TearDownCurrent()
{
    if (currentKey.empty())
        return;
    // The key is cleared only afterwards, so current() still names the group while it is torn
    // down.
    systems.at(currentKey)->TearDown();
    currentKey.clear();
}

const std::string& current()
{
    return currentKey;
}

void PauseExecution()
{
    runSystemExecution = false;
}

void ResumeExecution()
{
    runSystemExecution = true;
}

void Execute()
{
    if (!currentKey.empty() && runSystemExecution)
        systems.at(currentKey)->Execute();
    if (globalSystem)
        globalSystem->Execute();
}

} // namespace saltmarrow::SystemSwitcher
