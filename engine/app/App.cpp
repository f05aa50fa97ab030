#include "engine/app/App.h"

#include "engine/app/Engine.h"
#include "engine/app/Window.h"
#include "engine/app/WindowInput.h"
#include "engine/audio/Music.h"
#include "engine/base/Random.h"
#include "engine/debug/DebugConsole.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/CrashReports.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/LogFile.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace saltmarrow {
namespace {

using Clock = std::chrono::steady_clock;

// A stall must not throw ships across the sea.
constexpr float kLongestFrameSeconds = 1.0f / 3;
// A longer gap between two frames means that the machine was asleep.
constexpr double kSleepSeconds = 10;
// How soon a paused game notices a signal.
constexpr int kPausedWaitMilliseconds = 500;
constexpr int kFallbackFrameRate = 60;

// A frame that never ends would never see the request to end, so the process ends by itself this long after it.
constexpr auto kLongestEnding = std::chrono::seconds(3);
constexpr std::array kEndingSignals{SIGTERM, SIGINT, SIGHUP};

std::atomic<bool> isToldToEnd = false;
// The window was closed while a frame or the start was under way, and nothing saw it before the game gave up.
bool isClosedUnseen = false;
// Written to by the signal handler, which may do little else.
int endingPipe[2] = {-1, -1};

void OnEndingSignal(int signal)
{
    isToldToEnd = true;
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = write(endingPipe[1], &number, 1);
}

// Set once the fatal message is about to come up, with the children that the process had before.
std::atomic<bool> isMessageUp = false;
std::vector<pid_t> childrenBeforeMessage;

std::vector<pid_t> Children()
{
    std::ifstream list(fmt::format("/proc/{0}/task/{0}/children", getpid()));
    return {std::istream_iterator<pid_t>(list), std::istream_iterator<pid_t>()};
}

// The message box runs in a child process of its own, which would stay on the screen after the game. It has the
// game's handlers for the ending signals, and so only a kill ends it.
void CloseTheMessage()
{
    for (const pid_t child : Children()) {
        if (std::ranges::find(childrenBeforeMessage, child) == childrenBeforeMessage.end())
            kill(child, SIGKILL);
    }
}

// Ends the process if the game has not ended in time after a signal, and at once while the message is up. Ending it
// there is no worse for the save than a kill, which SQLite's journal makes safe.
void WatchTheEnding()
{
    unsigned char signal = 0;
    while (read(endingPipe[0], &signal, 1) < 0 && errno == EINTR) {
    }
    if (!isMessageUp)
        std::this_thread::sleep_for(kLongestEnding);
    if (isMessageUp)
        CloseTheMessage();
    _exit(128 + signal);
}

void CatchSignals()
{
    if (pipe2(endingPipe, O_CLOEXEC) == 0)
        std::thread(WatchTheEnding).detach();
    for (int signal : kEndingSignals)
        std::signal(signal, OnEndingSignal);
    // A broken connection is the request's failure. Unlike SIG_IGN, a handler is not passed on to the browser.
    std::signal(SIGPIPE, [](int) {});
}

// While the message is up nothing is left to do, so a signal ends the process and the message at once.
void EndAtOnceOnSignals()
{
    if (endingPipe[0] < 0) {
        for (int signal : kEndingSignals)
            std::signal(signal, SIG_DFL);
        return;
    }
    childrenBeforeMessage = Children();
    isMessageUp = true;
}

class FrameLoop {
public:
    FrameLoop() { FitToWindow(); }
    // While the window is still there to take the request.
    ~FrameLoop()
    {
        SDL_PumpEvents();
        isClosedUnseen = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0;
    }
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    void Run()
    {
        frameStart = Clock::now();
        while (!isToldToEnd && !Application::IsQuitRequested()) {
            if (engine.IsPaused())
                SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
            ReportSleep();
            for (SDL_Event event; SDL_PollEvent(&event);)
                Handle(event);
            if (!engine.IsPaused())
                RunFrame();
            else if (needsRepaint)
                Repaint();
        }
        engine.Quit();
    }

private:
    // Sleeping with the window in focus is time away too, so it is told as a pause that began before the sleep.
    void ReportSleep()
    {
        const double before = std::exchange(wallSeconds, WallClock::UnixSeconds());
        if (engine.IsPaused() || wallSeconds - before < kSleepSeconds)
            return;
        WallClock::Set(before);
        engine.SetPaused(true);
        WallClock::UseSystemClock();
        Resume();
    }

    void Handle(const SDL_Event& event)
    {
#ifdef SALTMARROW_DEBUG_TOOLS
        if (console.Handle(event))
            return;
#endif
        if (event.type == SDL_QUIT)
            Application::RequestQuit();
        else if (event.type == SDL_WINDOWEVENT)
            HandleWindowEvent(event.window.event);
        else if (!engine.IsPaused())
            input.Handle(event);
    }

    void HandleWindowEvent(int kind)
    {
        switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            return engine.SetPaused(true);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return Resume();
        case SDL_WINDOWEVENT_RESTORED:
            if (SDL_GetKeyboardFocus())
                Resume();
            return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            FitToWindow();
            [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
            needsRepaint = true;
        }
    }

    void Resume()
    {
        if (!engine.IsPaused())
            return;
        engine.SetPaused(false);
        frameStart = Clock::now();
    }

    void FitToWindow()
    {
        const Vec2 size = window.SizeInPixels();
        Screen::SetSize(RoundToInt(size.x), RoundToInt(size.y));
        InputFeed::SetDpi(window.Dpi());
    }

    void RunFrame()
    {
        const Clock::time_point before = std::exchange(frameStart, Clock::now());
        engine.Step(std::min(std::chrono::duration<float>(frameStart - before).count(), kLongestFrameSeconds));
        Draw();
        const int rate = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : kFallbackFrameRate;
        std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1'000'000 / rate));
    }

    // The paused picture, for a window that was uncovered or resized.
    void Repaint()
    {
        Canvas::FitAllToScreen();
        Guard("Layout", Layout::RebuildAll);
        Draw();
    }

    void Draw()
    {
        needsRepaint = false;
        Guard("Drawing", [this] { renderer.DrawFrame(); });
#ifdef SALTMARROW_DEBUG_TOOLS
        if (console.Draw())
            renderer.DrawnOver();
#endif
        // Without a GPU, SDL's renderer puts the window's surface, which the picture was painted into, on the screen.
        SDL_RenderPresent(window.Renderer());
    }

    Window window{Platform::Package().displayName};
    Renderer renderer{window.Renderer()};
    WindowInput input{window};
#ifdef SALTMARROW_DEBUG_TOOLS
    DebugConsole console{window.Renderer()};
#endif
    Engine engine;
    Clock::time_point frameStart;
    double wallSeconds = WallClock::UnixSeconds();
    bool needsRepaint = false;
};

void Play(void (*loadFirstScene)())
{
    // First of all, so that a second instance leaves even the log alone.
    const DataFolderLock lock;
    const LogFile logFile;
    CrashReports::Install();
    CatchSignals();
    Random::Seed(std::random_device()());

    FrameLoop loop;
    Music::Open(Resources::Locate("Music/shanty.wav").value_or(""));
    loadFirstScene();
    loop.Run();
}

} // namespace

int App::Run(void (*loadFirstScene)())
{
    try {
        Play(loadFirstScene);
    } catch (...) {
        Application::Abort(DescribeCurrentException());
    }
    const std::string& failure = Application::AbortMessage();
    if (!failure.empty()) {
        EndAtOnceOnSignals();
        // Whoever asked the game to end, by a signal or by closing the window, is not kept waiting by a message box.
        if (isToldToEnd || isClosedUnseen)
            std::fprintf(stderr, "%s: %s\n", Platform::Package().displayName.c_str(), failure.c_str());
        else
            Platform::ShowFatalMessage(failure);
    }
    SDL_Quit();
    return failure.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace saltmarrow
