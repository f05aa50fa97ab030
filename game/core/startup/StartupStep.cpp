/*
 * Turns an exception that escapes a start-up step into a logged reason, an abort message and a
 * false result for the caller.
 */
#include "game/core/startup/StartupStep.h"

#include "engine/app/Engine.h"
#include "engine/base/Log.h"

namespace saltmarrow {

void AbortStartup(const std::string& reason)
{
    Log::Error(reason);
    Application::Abort("Saltmarrow cannot start.\n\n" + reason);
}

bool RunStartupStep(const Action& step)
{
    try {
        step();
        return true;
    } catch (...) {
        AbortStartup(DescribeCurrentException());
        return false;
    }
}

} // namespace saltmarrow
