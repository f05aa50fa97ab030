// The sub-command that plays a script.
#include "tools/driver/Script.h"
#include "tools/driver/Session.h"

#include <cstdio>

namespace saltmarrow::driver {
namespace {

int Play(const CommandLine& commandLine)
{
    const std::string& path = commandLine.OnlyOperand("script");
    Session session(commandLine);
    // A script that fails ends the command here, before the quit and the closing message.
    if (!PlayScript(session, path))
        return 1;
    // Quit first, so that errors logged while the game closes also keep the success line from
    // being printed.
    session.Quit();
    session.FailOnLoggedError();
    fmt::print("{}: all {} lines held\n", path, session.Option("lines-done", "0"));
    return 0;
}

const bool added = Add<Command>({
    {"play", "FILE [--data-dir DIR] [--shots DIR] [--seed N] [--size WxH]", "plays a script", Play},
});

} // namespace
} // namespace saltmarrow::driver
