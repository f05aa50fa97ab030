// The sub-command that plays at random.
#include "tools/driver/monkey/Monkey.h"

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/time/Time.h"
#include "tools/driver/Script.h"
#include "tools/driver/Session.h"

#include <cstdio>

namespace saltmarrow::driver {
namespace {

// Upper bound for the random number of frames after which a restart is due.
constexpr int kLongestLifeFrames = 12'000;

void PrintTally(const Monkey& monkey)
{
    std::map<std::string, std::vector<std::string>> byKind;
    for (const auto& [name, count] : monkey.Tally())
        byKind[name.substr(0, name.find(' '))].push_back(fmt::format("{} {}", name.substr(name.find(' ') + 1), count));
    for (const auto& [kind, entries] : byKind)
        fmt::print("{}s: {}\n", kind, Join(entries, ", "));
}

// A run that never got anywhere proves nothing.
void RequireReached(const Monkey& monkey, const std::string& names)
{
    for (const std::string& name : names.empty() ? std::vector<std::string>() : Split(names, ',')) {
        // The space before the name makes it match whole words: "Shop" is met by "screen Shop" but
        // not by "screen PetShop".
        if (std::ranges::none_of(monkey.Tally(), [&](const auto& entry) { return entry.first.ends_with(" " + name); }))
            Fail("the monkey never got to '{}'", name);
    }
}

[[noreturn]] void Restart(Session& session, Monkey& monkey, int framesLeft)
{
    // Seven restarts in ten quit properly first; the others leave the game without quitting.
    if (Random::Value() < 0.7f)
        session.Quit();
    monkey.HandOver();
    // Only the frames that remain are passed on, so restarts do not lengthen the whole run.
    session.SetOption("frames", Say(framesLeft));
    session.Restart(Random::Value() < 0.5f ? 5 : Random::Range(-3'600.0f, 200'000.0f));
}

void PlayAtRandom(Session& session, Monkey& monkey, int frames)
{
    session.Launch();
    // Counted from after the launch, so frames spent on starting are not taken from the monkey's.
    const std::int64_t end = Time::FrameCount() + frames;
    const std::int64_t restart = Time::FrameCount() + Random::Range(0, kLongestLifeFrames);
    while (Time::FrameCount() < end) {
        // With 10,000 frames and a draw of 4,000, the restart comes after frame 4,000 of play, as
        // soon as the monkey is not held, with about 6,000 left. A game that has quit restarts at
        // once.
        if (session.HasQuit() || (Time::FrameCount() > restart && !monkey.IsHeld()))
            Restart(session, monkey, int(end - Time::FrameCount()));
        monkey.MakeMove();
    }
    // Quitting comes before the check, so errors logged on the way out fail the run too.
    session.Quit();
    session.FailOnLoggedError();
}

int RunMonkey(const CommandLine& commandLine)
{
    Session session(commandLine);
    if (!commandLine.operands.empty() && !PlayScript(session, commandLine.OnlyOperand("script")))
        return 1;

    Monkey monkey(session);
    try {
        PlayAtRandom(session, monkey, commandLine.IntegerOption("frames", 10'000));
    } catch (...) {
        // The tally is printed on failure as well, followed by the seed, frame and restarts that
        // place the failure.
        PrintTally(monkey);
        ReportFailure(session, fmt::format("seed {}, frame {} after {} restarts", session.Option("seed", "1"),
                                           Time::FrameCount(), session.Option("restarts", "0")));
        return 1;
    }
    PrintTally(monkey);
    RequireReached(monkey, session.Option("reach"));
    return 0;
}

const bool added = Add<Command>({
    {"monkey", "[SCRIPT] [--seed N] [--frames N] [--data-dir DIR] [--shots DIR] [--gifts on] [--reach NAME,...]",
     "plays at random, after the script if there is one", RunMonkey},
});

} // namespace
} // namespace saltmarrow::driver
