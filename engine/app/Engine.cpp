#include "engine/app/Engine.h"

#include "engine/ecs/EntityStore.h"
#include "engine/resources/Settings.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/tweens/Tween.h"

namespace saltmarrow {
namespace {

struct Requests {
    int targetFrameRate = 60;
    bool quit = false;
    std::string abortMessage;
} requests;

} // namespace

Engine::Engine()
{
    requests = {};
    Time::Reset();
    Settings::Reload();
}

Engine::~Engine()
{
    Routines::Reset();
    Tween::Reset();
    Scene::Reset();
    // The scene's last steps may have started more.
    Routines::Reset();
    Tween::Reset();
    Template::ClearCache();
}

void Engine::Step(float realSeconds)
{
    Time::BeginFrame(realSeconds);
    WallClock::Advance(realSeconds);

    // Input, and whatever has arrived from outside.

    // The game.
    Scene::Update();
    Routines::Update();
    Tween::Update();

    // What follows from the game's changes.
    Scene::LateUpdate();

    // Only now does the memory of everything destroyed in this frame go.
    Routines::EndFrame();
    EntityStore::EndFrame();
    Scene::EndFrame();
}

void Engine::SetPaused(bool paused)
{
    if (isPaused == paused || !requests.abortMessage.empty())
        return;
    isPaused = paused;
    Scene::NotifyPause(paused);
}

void Engine::Quit()
{
    if (std::exchange(hasQuit, true) || !requests.abortMessage.empty())
        return;
    SetPaused(true);
    Scene::NotifyQuit();
}

int Application::TargetFrameRate()
{
    return requests.targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond)
{
    requests.targetFrameRate = framesPerSecond;
}

void Application::RequestQuit()
{
    requests.quit = true;
}

void Application::Abort(const std::string& message)
{
    requests.quit = true;
    if (requests.abortMessage.empty())
        requests.abortMessage = message.empty() ? "The game has to stop." : message;
}

bool Application::IsQuitRequested()
{
    return requests.quit;
}

const std::string& Application::AbortMessage()
{
    return requests.abortMessage;
}

} // namespace saltmarrow
