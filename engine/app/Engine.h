// The engine's life and its frame, with or without a window.
#pragma once

#include <string>

namespace saltmarrow {

// There is one at a time. Destroying it destroys the scene and drops all pending work.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs one frame's logic. Drawing is up to the caller.
    void Step(float realSeconds);
    // Tells the behaviours, when the state changes.
    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused; }
    // Pauses, and then tells the behaviours that the application ends. Only the first call counts.
    void Quit();

    // Has every engine from now on call `forget` as it ends, after its scene has gone, so that state which layers
    // above keep beside the scene goes with it. Asking twice for the same function counts once.
    static void ForgetAtEnd(void (*forget)());

private:
    bool isPaused = false;
    bool hasQuit = false;
};

// What the game asks of whoever runs the frames.
class Application {
public:
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // The application ends after this frame.
    static void RequestQuit();
    // The same, with a plain message for the player and a non-zero exit, and without the pause and quit notifications,
    // so that nothing is saved. The first message is kept.
    static void Abort(const std::string& message);
    static bool IsQuitRequested();
    // Empty unless aborted.
    static const std::string& AbortMessage();
};

} // namespace saltmarrow
