#pragma once

#include "engine/base/Delegate.h"

#include <string>

namespace saltmarrow {

// Ends the application with a plain message and without saving.
void AbortStartup(const std::string& reason);

// Runs a step that the game cannot start without. When it throws, start-up is aborted and the result is false.
bool RunStartupStep(const Action& step);

} // namespace saltmarrow
