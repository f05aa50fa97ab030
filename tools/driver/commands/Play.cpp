// The sub-command that plays a script.
#include "tools/driver/Script.h"
#include "tools/driver/Session.h"

#include <cstdio>

namespace saltmarrow::driver {
namespace {

void ReportFailure(Session& session, const ScriptLine& line)
{
    fmt::print(stderr, "{}: {}\n    {}\n", line.place, line.text, DescribeCurrentException());
    if (!session.Option("shots").empty())
        Guard("Drawing the failed frame", [&] { session.Screenshot("failure"); });
}

int Play(const CommandLine& commandLine)
{
    const std::string& path = commandLine.OnlyOperand("script");
    const std::vector<ScriptLine> lines = LoadScript(path);
    Session session(commandLine);
    for (std::size_t next = commandLine.IntegerOption("lines-done", 0); next < lines.size(); ++next) {
        session.SetOption("lines-done", Say(next + 1));
        try {
            RunLine(session, lines[next].text);
        } catch (...) {
            ReportFailure(session, lines[next]);
            return 1;
        }
    }
    session.Quit();
    session.FailOnLoggedError();
    fmt::print("{}: all {} lines held\n", path, lines.size());
    return 0;
}

const bool added = Add<Command>({
    {"play", "FILE [--data-dir DIR] [--shots DIR] [--seed N] [--size WxH]", "plays a script", Play},
});

} // namespace
} // namespace saltmarrow::driver
