// The figures that only the real game in a real window can give.
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "tools/driver/bench/Measure.h"
#include "tools/driver/bench/Process.h"
#include "tools/driver/bench/Scenes.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <thread>

namespace saltmarrow::driver {
namespace {

using namespace std::chrono_literals;

constexpr double kLongestLaunchMilliseconds = 30'000;
constexpr int kLaunches = 3;
constexpr auto kVariedPlay = 10min;

// The game's window takes five sixths of this screen, 1280 x 720.
constexpr char kScreenFor720Lines[] = "1536x864x24";

// Places in the window, in pixels from its upper left corner.
struct Spot {
    int x, y;
};
constexpr Spot kMiddle{640, 360};
constexpr Spot kShopButton{63, 654};
constexpr Spot kShopClose{1078, 140};
constexpr Spot kCrewButton{168, 656};
constexpr Spot kCrewClose{1086, 114};
constexpr Spot kSailButton{1164, 663};
// At sea.
constexpr Spot kDeckButton{1216, 657};
constexpr Spot kLandButton{624, 44};
// Beside the shop's panel, and so dimmed while it is open; on the island, bright sea and fog.
constexpr Spot kBesideThePanel{1126, 180};
constexpr Spot kBesideThePanelSize{128, 144};
// Of the brightest it has been.
constexpr double kDimmed = 0.55;

Process StartGame()
{
    return Process::Program({std::filesystem::read_symlink("/proc/self/exe").replace_filename("saltmarrow")});
}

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

std::string AwaitWindow(const Process& game)
{
    const double start = WallMilliseconds();
    for (std::string window;; std::this_thread::sleep_for(2ms)) {
        if (!(window = WindowOf(game)).empty())
            return window;
        if (WallMilliseconds() - start > kLongestLaunchMilliseconds)
            Fail("the game's window did not show; is the program 'saltmarrow' built?");
    }
}

std::vector<std::string> MoveTo(const std::string& window, Spot spot)
{
    return {"mousemove", "--window", window, std::to_string(spot.x), std::to_string(spot.y)};
}

void Tap(const std::string& window, Spot spot, std::chrono::milliseconds wait)
{
    std::vector<std::string> words = MoveTo(window, spot);
    words.insert(words.end(), {"click", "1"});
    Xdotool(words);
    std::this_thread::sleep_for(wait);
}

// The mean brightness, from 0 to 1, of a box of the window as it shows now.
double Brightness(const std::string& window, Spot corner, Spot size)
{
    Process capture = Process::Program({"xwd", "-id", window, "-silent"});
    const std::string image = capture.ReadAll();
    const auto word = [&](std::size_t index) {
        const auto byte = [&](std::size_t at) { return std::uint32_t(std::uint8_t(image.at(index * 4 + at))); };
        return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    };
    if (!capture.Succeeds() || image.size() < 100 || word(11) != 32)
        Fail("xwd is missing, or cannot take the game's window in 32 bits a pixel");
    const bool isLeastFirst = word(7) == 0;
    const std::size_t pixels = word(0) + word(19) * 12;
    const std::size_t bytesPerLine = word(12);
    double sum = 0;
    for (int y = corner.y; y < corner.y + size.y; ++y) {
        for (int x = corner.x; x < corner.x + size.x; ++x) {
            const std::size_t at = pixels + y * bytesPerLine + x * 4;
            const auto channel = [&](int fromLeast) {
                return std::uint8_t(image.at(at + (isLeastFirst ? fromLeast : 3 - fromLeast)));
            };
            sum += 0.299 * channel(2) + 0.587 * channel(1) + 0.114 * channel(0);
        }
    }
    return sum / (255.0 * size.x * size.y);
}

// From the process's start until a tap on the shop button is answered: its panel dims the island. Until then the tap
// is repeated, and the window looked at between taps.
double LaunchToFirstTap()
{
    const double start = WallMilliseconds();
    const Process game = StartGame();
    const std::string window = AwaitWindow(game);
    Xdotool(MoveTo(window, kShopButton));
    double brightest = 0;
    while (WallMilliseconds() - start < kLongestLaunchMilliseconds) {
        Xdotool({"click", "1"});
        for (int look = 0; look < 3; ++look) {
            const double seen = WallMilliseconds();
            const double brightness = Brightness(window, kBesideThePanel, kBesideThePanelSize);
            if (brightness < kDimmed * brightest)
                return (seen - start) / 1000;
            brightest = std::max(brightest, brightness);
        }
    }
    Fail("a tap on the shop button was never answered");
}

// Every size of the sprites that the camera passes through takes memory.
void ZoomOutAndIn(const std::string& window)
{
    for (const char* wheel : {"5", "4"}) {
        Xdotool({"mousemove", "--window", window, "640", "360", "click", "--repeat", "12", "--delay", "300", wheel});
        std::this_thread::sleep_for(1s);
    }
}

void LookAround(const std::string& window)
{
    std::vector<std::string> words = MoveTo(window, kMiddle);
    words.insert(words.end(), {"mousedown", "1"});
    for (int step = 1; step <= 10; ++step) {
        const std::vector<std::string> move = MoveTo(window, {kMiddle.x - 25 * step, kMiddle.y - 12 * step});
        words.insert(words.end(), move.begin(), move.end());
        words.insert(words.end(), {"sleep", "0.05"});
    }
    words.insert(words.end(), {"mouseup", "1"});
    Xdotool(words);
    std::this_thread::sleep_for(1s);
}

// Rounds of what a player does at the camp, with its panels, on the deck and at sea, until the time is up.
void PlayVaried(const std::string& window, std::chrono::minutes length)
{
    for (const auto end = std::chrono::steady_clock::now() + length; std::chrono::steady_clock::now() < end;) {
        Tap(window, kShopButton, 2s);
        Tap(window, kShopClose, 1s);
        Tap(window, kCrewButton, 2s);
        Tap(window, kCrewClose, 1s);
        ZoomOutAndIn(window);
        LookAround(window);
        Tap(window, kSailButton, 4s);
        ZoomOutAndIn(window);
        Tap(window, kDeckButton, 4s);
        Tap(window, kSailButton, 4s);
        Tap(window, kLandButton, 5s);
    }
}

void PlayVariedFor(const std::string& logFile, std::chrono::minutes length, const std::string& figure)
{
    std::filesystem::remove(logFile);
    const Process game = StartGame();
    AwaitRunning(logFile);
    PlayVaried(AwaitWindow(game), length);
    PrintFigure(figure, MemoryMiB(std::to_string(game.Id()), "VmHWM"), "MiB");
}

Process StartScreen()
{
    return Process::Program({"Xvfb", "-displayfd", "1", "-screen", "0", kScreenFor720Lines, "-nolisten", "tcp"});
}

// Shows the game's window on the screen, and sets the game's data and its drivers. False, and says so, where there is
// neither the screen nor a display.
bool UseScreen(Process& server, const std::string& dataHome)
{
    if (const std::string number = server.ReadLine(); !number.empty())
        setenv("DISPLAY", (":" + number).c_str(), true);
    if (!std::getenv("DISPLAY")) {
        fmt::print(stderr, "There is neither Xvfb nor a display, so the window's figures are left out.\n");
        return false;
    }
    setenv("XDG_DATA_HOME", dataHome.c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    // The music is mixed as usual, with or without a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    return true;
}

// The game opens on the camp island; this waits until it has stood still there for a while. `start` is on the wall
// clock, from before the game was started.
void AwaitStill(const std::string& logFile, double start, bool printsLaunch)
{
    AwaitRunning(logFile);
    if (printsLaunch)
        PrintFigure("window_launch", (WallMilliseconds() - start) / 1000, "s");
    std::this_thread::sleep_for(4s);
}

} // namespace

void BenchWindow(const std::string& dataHome, std::optional<std::chrono::minutes> playOnly)
{
    Process server = StartScreen();
    if (!UseScreen(server, dataHome))
        return;
    const std::string logFile = dataHome + "/saltmarrow/log.txt";

    if (playOnly)
        return PlayVariedFor(logFile, *playOnly, "window_memory_peak_play");

    Samples taps;
    for (int launch = 0; launch < kLaunches; ++launch)
        taps.values.push_back(LaunchToFirstTap());
    PrintFigure("window_first_tap", taps.Percentile(50), "s");

    {
        std::filesystem::remove(logFile);
        const double start = WallMilliseconds();
        const Process game = StartGame();
        AwaitStill(logFile, start, true);
        PrintFigure("window_idle_cpu", CpuPercent(game, 10s), "%");
        const std::string window = WindowOf(game);
        ZoomOutAndIn(window);
        Xdotool({"windowunmap", window});
        std::this_thread::sleep_for(1s);
        PrintFigure("window_paused_cpu", CpuPercent(game, 5s), "%");
        PrintFigure("window_memory_peak", MemoryMiB(std::to_string(game.Id()), "VmHWM"), "MiB");
    }

    PlayVariedFor(logFile, kVariedPlay, "window_memory_peak_10min");
}

void BenchStill(const std::string& dataHome)
{
    Process server = StartScreen();
    if (!UseScreen(server, dataHome))
        return;
    const std::string logFile = dataHome + "/saltmarrow/log.txt";
    Samples cpu;
    for (int launch = 0; launch < kLaunches; ++launch) {
        std::filesystem::remove(logFile);
        const Process game = StartGame();
        AwaitStill(logFile, WallMilliseconds(), false);
        cpu.values.push_back(CpuPercent(game, 10s));
    }
    PrintFigure("window_idle_cpu", cpu.Percentile(50), "%");
}

} // namespace saltmarrow::driver
