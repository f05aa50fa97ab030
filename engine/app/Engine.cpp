/*
 * Sets the order in which the engine's shared systems are reset, run in a frame and torn down, and
 * holds the game's requests to its host. Those systems keep their state outside the Engine object,
 * so the constructor and destructor clear it by hand. A frame goes from input and outside events
 * to the game's updates, then to what depends on them, and last to releasing what was destroyed.
 * Quit and abort are only recorded here, and the caller of Step has to look for them.
 */
#include "engine/app/Engine.h"

#include "engine/audio/Music.h"
#include "engine/ecs/EntityStore.h"
#include "engine/input/InputFeed.h"
#include "engine/net/Http.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Drawable.h"
#include "engine/resources/Settings.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIEvents.h"

#include <algorithm>
#include <malloc.h>
#include <vector>

namespace saltmarrow {
namespace {

// Asked for from static initialisers too.
std::vector<void (*)()>& Forgetters()
{
    // Built on first use, so a static initialiser in another source file can register before this
    // file's own have run.
    static std::vector<void (*)()> forgetters;
    return forgetters;
}

struct Requests {
    int targetFrameRate = 60;
    bool quit = false;
    std::string abortMessage;
} requests;

// Left alone, the allocator soon puts even large pictures on its heap, and keeps the holes that they leave.
void ReturnLargeBlocksWhenFreed()
{
#ifdef M_MMAP_THRESHOLD
    // A block of this size or more normally gets a mapping of its own, which goes back to the
    // system when freed. Setting the threshold also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
    mallopt(M_TRIM_THRESHOLD, 2 * 1024 * 1024);
#endif
}

} // namespace

Engine::Engine()
{
    ReturnLargeBlocksWhenFreed();
    // Cleared at the start and not in the destructor, because App::Run reads the abort message
    // after the engine has gone.
    requests = {};
    Time::Reset();
    Settings::Reload();
    Preferences::Unload();
    InputFeed::Reset();
    InputFeed::SetPinchBlocker(UIEvents::IsOverUI);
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
    Sprite::ClearIndex();
    Localization::Reset();
    UIEvents::Reset();
    DebugDraw::Reset();
    Music::Close();
    // One of them may ask for another.
    for (void (*forget)() : std::vector(Forgetters()))
        forget();
}

void Engine::ForgetAtEnd(void (*forget)())
{
    if (std::ranges::find(Forgetters(), forget) == Forgetters().end())
        Forgetters().push_back(forget);
}

void Engine::Step(float realSeconds)
{
    Time::BeginFrame(realSeconds);
    WallClock::Advance(realSeconds);

    // Input, and whatever has arrived from outside.
    DebugDraw::BeginFrame(realSeconds);
    InputFeed::BeginFrame(realSeconds);
    Guard("The network", Http::Update);
    Guard("The desktop", Platform::Update);
    Guard("The pointer", UIEvents::Update);

    // The game.
    Scene::Update();
    Routines::Update();
    Tween::Update();

    // What follows from the game's changes.
    Guard("Physics", [] { Physics::Step(Time::EngineDelta()); });
    // Animator and IdleMotion pose their objects here, after the tweens and physics, and before
    // the layout and visibility that have to take the poses into account.
    Scene::LateUpdate();
    Layout::RebuildAll();
    Guard("Visibility", Drawable::UpdateVisibility);

    // Only now does the memory of everything destroyed in this frame go.
    Routines::EndFrame();
    EntityStore::EndFrame();
    Scene::EndFrame();
}

void Engine::SetPaused(bool paused)
{
    // After an abort the state no longer changes, so there is no notification and no save from
    // here.
    if (isPaused == paused || !requests.abortMessage.empty())
        return;
    isPaused = paused;
    Music::SetSuspended(paused);
    Scene::NotifyPause(paused);
    if (paused) {
        InputFeed::CancelAll();
        Preferences::Save();
    }
}

void Engine::Quit()
{
    if (std::exchange(hasQuit, true) || !requests.abortMessage.empty())
        return;
    // Returns at once if the engine is paused already. The save below is still needed, as
    // behaviours may change preferences when told of the end.
    SetPaused(true);
    Scene::NotifyQuit();
    Preferences::Save();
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
    // An empty message would read as no abort at all, so it is replaced with a general one.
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
