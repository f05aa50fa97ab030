#pragma once

// The game clock: the engine clock times a scale of the game's own, which panels stop while they are open.
namespace saltmarrow::GameTimeSystem {

float timeScale();
// Also becomes the scale that Resume restores.
void SetTimeScale(float scale);
bool TimeStopped();

void Stop();
void Resume();
void Reset();
void SpeedUp();

// The frame's time on the game clock.
float deltaTime();
// The frame's time on the engine clock. That is not real time: it is 0 during a tutorial step that pauses the game.
float unscaledDeltaTime();

} // namespace saltmarrow::GameTimeSystem
