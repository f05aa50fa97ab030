// The figures that only the real game in a real window can give.
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "tools/driver/bench/Measure.h"
#include "tools/driver/bench/Process.h"
#include "tools/driver/bench/Scenes.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <thread>

namespace saltmarrow::driver {
namespace {

using namespace std::chrono_literals;

constexpr double kLongestLaunchMilliseconds = 30'000;

// The game's window takes five sixths of this screen.
constexpr char kScreenFor720Lines[] = "1536x864x24";

void AwaitRunning(const std::string& logFile)
{
    const double start = WallMilliseconds();
    while (Files::Read(logFile).value_or("").find("The game is running") == std::string::npos) {
        if (WallMilliseconds() - start > kLongestLaunchMilliseconds)
            Fail("the game did not start; is the program 'saltmarrow' built?");
        std::this_thread::sleep_for(2ms);
    }
}

// Of one core, over all the process's threads.
double CpuPercent(const Process& process, std::chrono::seconds period)
{
    clockid_t clock{};
    clock_getcpuclockid(process.Id(), &clock);
    const auto seconds = [clock] {
        timespec time{};
        if (clock_gettime(clock, &time) != 0)
            Fail("the game has ended");
        return time.tv_sec + time.tv_nsec / 1e9;
    };
    const double before = seconds();
    std::this_thread::sleep_for(period);
    return (seconds() - before) / period.count() * 100;
}

void Xdotool(std::vector<std::string> words)
{
    words.insert(words.begin(), "xdotool");
    if (!Process::Program(words).Succeeds())
        Fail("xdotool is missing, or cannot reach the game's window");
}

std::string WindowOf(const Process& game)
{
    return Process::Program(
               {"xdotool", "search", "--all", "--onlyvisible", "--pid", std::to_string(game.Id()), "--name", "."})
        .ReadLine();
}

// Every size of the sprites that the camera passes through takes memory.
void ZoomOutAndIn(const std::string& window)
{
    for (const char* wheel : {"5", "4"}) {
        Xdotool({"mousemove", "--window", window, "640", "360", "click", "--repeat", "12", "--delay", "300", wheel});
        std::this_thread::sleep_for(1s);
    }
}

} // namespace

void BenchWindow(const std::string& dataHome)
{
    Process server =
        Process::Program({"Xvfb", "-displayfd", "1", "-screen", "0", kScreenFor720Lines, "-nolisten", "tcp"});
    if (const std::string number = server.ReadLine(); !number.empty())
        setenv("DISPLAY", (":" + number).c_str(), true);
    if (!std::getenv("DISPLAY"))
        return fmt::print(stderr, "There is neither Xvfb nor a display, so the window's figures are left out.\n");
    setenv("XDG_DATA_HOME", dataHome.c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    // The music is mixed as usual, with or without a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", true);

    const double start = WallMilliseconds();
    const Process game =
        Process::Program({std::filesystem::read_symlink("/proc/self/exe").replace_filename("saltmarrow")});
    AwaitRunning(dataHome + "/saltmarrow/log.txt");
    PrintFigure("window_launch", (WallMilliseconds() - start) / 1000, "s");

    std::this_thread::sleep_for(4s);
    PrintFigure("window_idle_cpu", CpuPercent(game, 10s), "%");
    const std::string window = WindowOf(game);
    ZoomOutAndIn(window);
    Xdotool({"windowunmap", window});
    std::this_thread::sleep_for(1s);
    PrintFigure("window_paused_cpu", CpuPercent(game, 5s), "%");
    PrintFigure("window_memory_peak", MemoryMiB(std::to_string(game.Id()), "VmHWM"), "MiB");
}

} // namespace saltmarrow::driver
