#pragma once

#include <string>

namespace saltmarrow {
class SystemGroup;
}

// Runs the global system group and at most one level group. The groups belong to the caller.
namespace saltmarrow::SystemSwitcher {

// The first group added under a key stays.
void Add(const std::string& key, SystemGroup& group);
// Initialises the group, unless it is the global one already. A failure goes to the caller.
void SetAsGlobal(SystemGroup& group);

// Tears the current group down, even when it is the same one, initialises the new one and raises "switch_system".
// An unknown key changes nothing.
void SwitchAndInitialize(const std::string& key);
void TearDownCurrent();
// The key of the current level group; empty when there is none.
const std::string& current();

// These affect the level group only; the global group always runs.
void PauseExecution();
void ResumeExecution();

void Execute();

} // namespace saltmarrow::SystemSwitcher
