/*
 * Runs an engine over a scratch folder that lives as long as the test. The constructor sets up the
 * log listener, data folder, overlays, seed and clock before it makes the engine, so that the
 * engine starts with them in place. The stepping helpers move simulated time on by frames. Logged
 * errors gather in a list, and those that TakeErrors has not removed become test failures in the
 * destructor.
 */
#include "tests/support/EngineTest.h"

#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/time/DateTime.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace saltmarrow {
namespace {

constexpr double kTestEpoch = 1'750'000'000;

std::string MakeScratchFolder()
{
    // mkdtemp writes the name it chose over the six X's, so the same string then holds the real
    // path.
    std::string pattern = std::filesystem::temp_directory_path() / "saltmarrow-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        Fail("Cannot make the folder {}", pattern);
    return pattern;
}

} // namespace

EngineTest::EngineTest() : scratchFolder(MakeScratchFolder())
{
    Log::SetEcho(false);
    Log::AddListener({this, &EngineTest::OnLog});
    Files::SetDataFolder(scratchFolder + "/data");
    Resources::AddOverlay(SALTMARROW_FIXTURES);
    Resources::AddOverlay(scratchFolder + "/content");
    Random::Seed(1);
    WallClock::Set(kTestEpoch);
    engine = std::make_unique<Engine>();
}

EngineTest::~EngineTest()
{
    // The engine goes while the listener is still in place, so errors logged during its shutdown
    // count too.
    engine.reset();
    Log::RemoveListener({this, &EngineTest::OnLog});
    if (searchPath)
        setenv("PATH", searchPath->c_str(), 1);
    for (const std::string& error : errors)
        ADD_FAILURE() << "Logged: " << error;
    Resources::ClearOverlays();
    // With an error code the removal reports trouble instead of throwing, which would end the
    // whole run from inside a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(scratchFolder, ignored);
}

std::string EngineTest::UseDesktopOpener(const std::string& script)
{
    const std::string folder = scratchFolder + "/desktop";
    std::filesystem::create_directories(folder);
    const std::string opener = folder + "/xdg-open";
    Files::WriteAtomically(opener, "#!/bin/sh\n" + script + "\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // Only the first call keeps the path; a later one would find the opener's folder already in it
    // and restore that.
    if (!searchPath)
        searchPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (folder + ":" + *searchPath).c_str(), 1);
    Platform::OverrideUrlOpener({});
    return opener;
}

void EngineTest::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        engine->Step(kFrameSeconds);
}

void EngineTest::StepSeconds(float seconds)
{
    Step(RoundToInt(seconds / kFrameSeconds));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested before each frame and once after the last: 0.1 seconds allow three
    // frames and four tests.
    for (int frames = RoundToInt(seconds / kFrameSeconds); !condition(); --frames) {
        if (frames <= 0)
            return false;
        Step();
    }
    return true;
}

bool EngineTest::WaitUntil(const std::function<bool()>& condition, float seconds)
{
    using namespace std::chrono;
    // The steady clock is independent of the wall clock that the constructor fixes.
    const auto deadline = steady_clock::now() + duration<float>(seconds);
    while (!condition()) {
        if (steady_clock::now() > deadline)
            return false;
        // Simulated time keeps to true time, so that no time-out of the game falls due early.
        std::this_thread::sleep_for(2ms);
        engine->Step(0.002f);
    }
    return true;
}

void EngineTest::WriteResource(const std::string& path, const std::string& text)
{
    const std::filesystem::path file = scratchFolder + "/content/" + path;
    std::filesystem::create_directories(file.parent_path());
    Files::WriteAtomically(file, text);
}

std::vector<std::string> EngineTest::TakeErrors()
{
    const std::lock_guard lock(errorsMutex);
    return std::exchange(errors, {});
}

void EngineTest::OnLog(LogType type, std::string_view message)
{
    // The lock lets work on other threads log errors while the test takes the list.
    const std::lock_guard lock(errorsMutex);
    if (type >= LogType::Error)
        errors.emplace_back(message);
}

} // namespace saltmarrow
