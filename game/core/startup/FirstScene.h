#pragma once

namespace saltmarrow {

// Creates the scene that holds Main, which starts the game over the following frames. Needs a living Engine.
void LoadFirstScene();

} // namespace saltmarrow
