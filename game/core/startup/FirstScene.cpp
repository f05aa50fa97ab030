#include "game/core/startup/FirstScene.h"

#include "engine/scene/Scene.h"
#include "game/core/startup/StartupStep.h"

namespace saltmarrow {

void LoadFirstScene()
{
    RunStartupStep([] { Scene::Load("Templates/Scenes/Main"); });
}

} // namespace saltmarrow
