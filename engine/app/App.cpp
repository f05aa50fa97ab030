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

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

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
// Written to by the signal handler, which may do little else.
int endingPipe[2] = {-1, -1};

void OnEndingSignal(int signal)
{
    isToldToEnd = true;
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = write(endingPipe[1], &number, 1);
}

// Ends the process if the game has not ended in time after a signal. Ending it there is no worse for the save than a
// kill, which SQLite's journal makes safe.
void WatchTheEnding()
{
    unsigned char signal = 0;
    while (read(endingPipe[0], &signal, 1) < 0 && errno == EINTR) {
    }
    std::this_thread::sleep_for(kLongestEnding);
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

// While the message is up nothing is left to do, so a signal ends the process at once.
void EndAtOnceOnSignals()
{
    for (int signal : kEndingSignals)
        std::signal(signal, SIG_DFL);
}

class FrameLoop {
public:
    FrameLoop() { FitToWindow(); }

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
        console.Draw();
#endif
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
        Platform::ShowFatalMessage(failure);
    }
    SDL_Quit();
    return failure.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace saltmarrow
