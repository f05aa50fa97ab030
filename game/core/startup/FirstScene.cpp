#include "game/core/startup/FirstScene.h"

#include "engine/scene/Scene.h"
#include "game/core/startup/StartupStep.h"

#include <csignal>

namespace saltmarrow {
namespace {

// A file that may grow no further, under a limit on its size, is a write that fails, as on a full disk: the game says
// so and goes on trying, where the signal would end it with all that was played since the last save. Set before
// anything is written.
[[maybe_unused]] const bool fileSizeSignalIgnored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;

} // namespace

void LoadFirstScene()
{
    RunStartupStep([] { Scene::Load("Templates/Scenes/Main"); });
}

} // namespace saltmarrow
