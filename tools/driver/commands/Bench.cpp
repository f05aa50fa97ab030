// The sub-command that measures speed and memory.
#include "tools/driver/Vocabulary.h"
#include "tools/driver/bench/Measure.h"
#include "tools/driver/bench/Process.h"
#include "tools/driver/bench/Scenes.h"

#include <filesystem>
#include <functional>

namespace saltmarrow::driver {
namespace {

namespace fs = std::filesystem;

// Returns the scene's answer, which must fit on one line because ReadLine is called once. The line
// is read before Succeeds is asked, and a scene that did not succeed ends in Fail, so its answer
// is never used.
std::string InOwnProcess(const std::function<std::string()>& scene)
{
    Process process(scene);
    std::string answer = process.ReadLine();
    if (!process.Succeeds())
        Fail("a scene of the benchmark failed");
    return answer;
}

void Crowd(const CommandLine& commandLine, const std::string& name, double (*scene)(const CommandLine&, int scale))
{
    // The figure leaves the scene's process as text: Say writes the double out and stod reads it
    // back. Each scale gets a process to itself.
    const auto logicAt = [&](int scale) {
        return std::stod(InOwnProcess([&] { return Say(scene(commandLine, scale)); }));
    };
    const double usual = logicAt(1);
    PrintFigure(name + "_logic_mean", usual, "ms");
    // With 2 ms at scale 1 and 9 ms at scale 4 this prints 4.5; a cost that grows in step with the
    // scale gives about 4.
    PrintFigure(name + "_logic_at_4x_objects", logicAt(4) / usual, "times");
}

void Hour(const CommandLine& commandLine)
{
    // The comma runs the scene for its effect and then yields an empty answer, as InOwnProcess
    // wants a string.
    InOwnProcess([&] { return BenchHour(commandLine), ""; });
}

// The command line is taken by value, so the data-dir set below does not reach the scenes that
// follow.
void Window(CommandLine commandLine, const std::function<void(const std::string& dataHome)>& scene)
{
    // mkdtemp overwrites the six X's in place, so the string must be writable and afterwards holds
    // the real name.
    std::string dataHome = fs::temp_directory_path() / "saltmarrow-bench-XXXXXX";
    if (!mkdtemp(dataHome.data()))
        Fail("cannot make the folder {}", dataHome);
    commandLine.options["data-dir"] = dataHome + "/saltmarrow";
    // The save has to be complete before the scene starts, because the scene is given the folder
    // that holds it.
    InOwnProcess([&] { return SaveReturningPlayer(commandLine), ""; });
    scene(dataHome);
    fs::remove_all(dataHome);
}

int Bench(const CommandLine& commandLine)
{
    // "still" is not in this list, so it runs only when it is named.
    const std::vector<std::string> all{"island", "zone", "hour", "window", "json"};
    for (const std::string& scene : commandLine.operands.empty() ? all : commandLine.operands) {
        if (scene == "island")
            Crowd(commandLine, scene, BenchIsland);
        else if (scene == "zone")
            Crowd(commandLine, scene, BenchZone);
        else if (scene == "hour")
            Hour(commandLine);
        else if (scene == "window")
            Window(commandLine, [&](const std::string& dataHome) {
                // No --play, zero or a negative number gives nullopt; --play 5 gives five minutes.
                const int minutes = commandLine.IntegerOption("play", 0);
                BenchWindow(dataHome, minutes > 0 ? std::optional(std::chrono::minutes(minutes)) : std::nullopt);
            });
        else if (scene == "still")
            Window(commandLine, BenchStill);
        else if (scene == "json")
            BenchJson();
        else
            Fail("there is no scene '{}'", scene);
    }
    return 0;
}

const bool added = Add<Command>({
    {"bench", "[island] [zone] [hour] [window [--play MINUTES]] [still] [json] [--shots DIR]",
     "measures speed and memory", Bench},
});

} // namespace
} // namespace saltmarrow::driver
