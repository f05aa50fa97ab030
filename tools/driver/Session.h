// One run of the game without a window, on a fixed step, a seed and a wall clock of its own.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "tools/driver/Arguments.h"

#include <functional>
#include <memory>
#include <mutex>

namespace saltmarrow {
class DataFolderLock;
class Engine;
} // namespace saltmarrow

namespace saltmarrow::driver {

// It understands the options --data-dir (else a fresh folder, removed at the end), --seed, --shots, --size, --locale,
// --network, --errors ("allowed" lets logged errors pass), --overlay and --scene. All the options pass to the next
// process at a restart, so they are also where to keep what must outlast one.
class Session {
public:
    static constexpr float kFrameSeconds = 1.0f / 30;
    static constexpr double kFirstMoment = 1'750'000'000; // on the wall clock

    explicit Session(CommandLine commandLine);
    ~Session();

    std::string Option(const std::string& name, const std::string& fallback = {}) const;
    // Takes effect at once.
    void SetOption(const std::string& name, std::string value);

    // Loads the game's first scene, unless that has been done.
    void Launch();
    // These throw when an error has been logged or the game has given up, and run no frame once it has quit.
    void Step(int frames = 1);
    void StepSeconds(float seconds);
    // False when the condition does not come to hold within that much simulated time.
    bool StepUntil(const std::function<bool()>& condition, float seconds);
    void FailOnLoggedError();

    void Pause();
    bool IsPaused() const;
    void Resume(float secondsAway);
    // As closing the window does.
    void Quit();
    bool HasQuit() const { return hasQuit; }
    // Goes on in a new process on the same data folder. Unless `Quit` came first, the game ends as if it was killed.
    [[noreturn]] void Restart(float secondsAway);

    // Draws the frame, and writes it to the --shots folder if there is one.
    void Screenshot(const std::string& name);
    const std::string& LastOpenedUrl() const { return lastOpenedUrl; }

    Event<> frameBegins;
    Event<> frameEnded;

private:
    void ChooseDataFolder();
    void ApplyOptions();
    void OnLog(LogType type, std::string_view message);

    CommandLine commandLine;
    std::string lastOpenedUrl;
    std::mutex errorMutex;
    std::string firstError; // not yet reported
    std::unique_ptr<DataFolderLock> lock;
    std::unique_ptr<Engine> engine;
    bool isLaunched = false;
    bool hasQuit = false;
};

} // namespace saltmarrow::driver
