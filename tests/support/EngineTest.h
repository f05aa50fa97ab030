// The fixture of tests that need a running engine.
#pragma once

#include "engine/app/Engine.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace saltmarrow {

// A headless engine with a fixed seed and wall clock, an empty data folder of its own, and tests/fixtures/ laid over
// the shipped content. The test fails when an error is logged that it did not take.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrameSeconds = 1.0f / 30;

    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    // False when the condition does not come to hold within that much simulated time.
    bool StepUntil(const std::function<bool()>& condition, float seconds = 10);
    // The same with a pause between frames and a limit in true seconds, for work on other threads or on the network.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = 20);

    // Puts a file in front of the shipped content for this test; `path` includes its extension.
    void WriteResource(const std::string& path, const std::string& text);
    // Puts a desktop opener whose shell script is `script` in front of the system's, and in place of any other, for
    // this test; it may write beside itself, at `$0.ran`, say.
    std::string UseDesktopOpener(const std::string& script);
    // The errors logged since the last call.
    std::vector<std::string> TakeErrors();

    std::unique_ptr<Engine> engine;

private:
    void OnLog(LogType type, std::string_view message);

    std::string scratchFolder;
    std::optional<std::string> searchPath; // as it was before the test's opener
    std::mutex errorsMutex;
    std::vector<std::string> errors;
};

} // namespace saltmarrow
