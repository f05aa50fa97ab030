/*
 * Sets up the engine from the command line's options and drives it in fixed steps. Frames go
 * through one loop, which turns logged errors and a game that gave up into exceptions. The log
 * listener stores the first error until a check throws it. The options are the state that crosses
 * a restart: the clock and the restart count are written there before the process replaces itself.
 */
#include "tools/driver/Session.h"

#include "engine/app/Engine.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/net/Http.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/time/DateTime.h"
#include "game/core/startup/FirstScene.h"
#include "tools/driver/Game.h"
#include "tools/driver/Vocabulary.h"

#include <filesystem>
#include <thread>
#include <unistd.h>

namespace saltmarrow::driver {
namespace {

namespace fs = std::filesystem;

void SetScreenSize(const std::string& text)
{
    Arguments size(Split(text, 'x'));
    // Taken in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed, and the height must be read second.
    const int width = size.Integer("a size such as 1280x720");
    Screen::SetSize(width, size.Integer("a size such as 1280x720"));
}

void FailIfGivenUp()
{
    if (!Application::AbortMessage().empty())
        Fail("the game gave up: {}", Application::AbortMessage());
}

} // namespace

Session::Session(CommandLine line) : commandLine(std::move(line))
{
    // The folder must be set before the lock and the engine are made. The member order matters
    // too: the engine is declared after the lock.
    ChooseDataFolder();
    lock = std::make_unique<DataFolderLock>();
    if (!Option("overlay").empty())
        Resources::AddOverlay(Option("overlay"));
    // A restarted game must not draw the same numbers again.
    Random::Seed(commandLine.IntegerOption("seed", 1) +
                 (std::uint64_t(commandLine.IntegerOption("restarts", 0)) << 32));
    WallClock::Set(ParseDouble(Option("clock")).value_or(kFirstMoment));
    ApplyOptions();
    engine = std::make_unique<Engine>();
    Platform::OverrideUrlOpener([this](const std::string& url) { lastOpenedUrl = url; });
    Log::AddListener({this, &Session::OnLog});
}

Session::~Session()
{
    // The engine goes first, while the listener and the URL opener, which both point to this
    // session, are still in place.
    engine.reset();
    Log::RemoveListener({this, &Session::OnLog});
    Platform::OverrideUrlOpener({});
    std::error_code ignored;
    if (!Option("scratch-dir").empty())
        fs::remove_all(Option("scratch-dir"), ignored);
}

std::string Session::Option(const std::string& name, const std::string& fallback) const
{
    return commandLine.Option(name, fallback);
}

void Session::SetOption(const std::string& name, std::string value)
{
    commandLine.options[name] = std::move(value);
    // Size, locale and network are applied again at every change. The seed and the clock are read
    // only in the constructor, so they count from the next process on.
    ApplyOptions();
}

void Session::Launch()
{
    // The flag is set before loading, so a load that throws is not tried again.
    if (std::exchange(isLaunched, true))
        return;
    if (Option("scene").empty())
        LoadFirstScene();
    else
        Scene::Load(Option("scene"));
    Step();
}

void Session::Step(int frames)
{
    for (int i = 0; i < frames && !hasQuit; ++i) {
        if (engine->IsPaused())
            Fail("the game is paused");
        // Servers live in true time.
        if (Http::PendingCount() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        WaitForLoader();
        frameBegins.Invoke();
        engine->Step(kFrameSeconds);
        frameEnded.Invoke();
        FailIfGivenUp();
        if (Application::IsQuitRequested())
            Quit();
        FailOnLoggedError();
    }
}

void Session::StepSeconds(float seconds)
{
    // Rounds to whole frames: half a second is 15, and 0.01 seconds is none.
    Step(RoundToInt(seconds / kFrameSeconds));
}

bool Session::IsPaused() const
{
    return engine->IsPaused();
}

bool Session::StepUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested before the first frame and after the last. One second allows 30
    // frames and 31 tests; a condition that already holds runs none.
    for (int frames = RoundToInt(seconds / kFrameSeconds); !condition(); --frames) {
        if (frames <= 0 || hasQuit)
            return false;
        Step();
    }
    return true;
}

void Session::FailOnLoggedError()
{
    const std::lock_guard guard(errorMutex);
    // The exchange clears the error, so it is thrown once.
    if (!firstError.empty() && Option("errors") != "allowed")
        Fail("an error was logged: {}", std::exchange(firstError, {}));
}

void Session::Pause()
{
    engine->SetPaused(true);
}

void Session::Resume(float secondsAway)
{
    // The clock moves before the engine wakes, so the game finds the time already gone.
    WallClock::Advance(secondsAway);
    engine->SetPaused(false);
    Step();
}

void Session::Quit()
{
    hasQuit = true;
    engine->Quit();
    FailIfGivenUp();
}

void Session::Restart(float secondsAway)
{
    // An error still waiting would be lost with this process.
    FailOnLoggedError();
    SetOption("clock", Say(WallClock::UnixSeconds() + secondsAway));
    // The count goes into the upper half of the random seed: seed 1 after one restart gives
    // 4294967297.
    SetOption("restarts", Say(commandLine.IntegerOption("restarts", 0) + 1));

    std::vector<std::string> words = commandLine.ToWords();
    words.insert(words.begin(), "saltmarrow-driver");
    std::vector<char*> pointers;
    // These point into `words`, which must not change or go away before the call.
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    // Replacing the process drops whatever the output buffers still hold.
    std::fflush(nullptr);
    // Returns only on failure. No destructor runs, so the scratch folder stays for the new
    // process, which gets its name among the options.
    execv("/proc/self/exe", pointers.data());
    Fail("cannot start a new process: {}", std::strerror(errno));
}

void Session::Screenshot(const std::string& name)
{
    // Drawn even when no folder is set.
    const Texture picture = Renderer::Screenshot();
    if (const fs::path folder = Option("shots"); !folder.empty()) {
        fs::create_directories(folder);
        // Only the last part of the name is used: "shop/open" becomes open.png in the folder.
        picture.SavePng(folder / fs::path(name + ".png").filename());
    }
}

void Session::ChooseDataFolder()
{
    if (Option("data-dir").empty() && Option("scratch-dir").empty()) {
        std::string pattern = fs::temp_directory_path() / "saltmarrow-play-XXXXXX";
        // Replaces the X's in place, so `pattern` then holds the real name.
        if (!mkdtemp(pattern.data()))
            Fail("cannot make the folder {}", pattern);
        commandLine.options["scratch-dir"] = pattern;
    }
    Files::SetDataFolder(Option("data-dir", Option("scratch-dir")));
}

void Session::ApplyOptions()
{
    SetScreenSize(Option("size", "1280x720"));
    Platform::OverrideLocale(Option("locale", "en_US"));
    Platform::OverrideReachability(Option("network") == "off" ? NetworkReachability::NotReachable
                                                              : NetworkReachability::ViaLocalAreaNetwork);
}

void Session::OnLog(LogType type, std::string_view message)
{
    const std::lock_guard guard(errorMutex);
    if (type >= LogType::Error && firstError.empty())
        firstError = message.empty() ? "(no text)" : message;
}

} // namespace saltmarrow::driver
