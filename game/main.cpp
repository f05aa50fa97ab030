/*
 * Starts the app with LoadFirstScene and returns its result as the exit code.
 */
#include "engine/app/App.h"
#include "game/core/startup/FirstScene.h"

int main()
{
    return saltmarrow::App::Run(saltmarrow::LoadFirstScene);
}
