// Gestures as real touches, frame by frame. Each returns once the game has seen the last finger lift.
#pragma once

#include "tools/driver/Vocabulary.h"

namespace saltmarrow::driver {

bool IsOnScreen(Vec2 position);
// How strongly the object is drawn: the tint that the looks of its branch hand it, from the strength that its parent is
// drawn with. A branch set apart, as by a canvas of its own, starts afresh.
float StrengthOf(const SceneObject& object, float handed);
// The same from its canvas down. Below the strength of a text that can be read, it has faded away.
float StrengthOf(const SceneObject& object);
// Why a touch at the target would not reach it; empty when it would.
std::string ObstacleTo(const Target& target);
// Takes an aim off the line and finds it. It allows a moment for the target to appear and come
// clear, as a player would, and then throws.
Target Reach(Session& session, Arguments& arguments);

// Waits first until the tap cannot join the one before into a double tap.
void Tap(Session& session, Vec2 position);
void DoubleTap(Session& session, Vec2 position);
void Drag(Session& session, Vec2 from, Vec2 to, float seconds = 0.3f);
// Two fingers side by side, from one distance in pixels to another.
void Pinch(Session& session, Vec2 center, float fromDistance, float toDistance, float seconds = 0.4f);

// The parts of a gesture of one finger.
void Press(Session& session, Vec2 position);
void MoveTo(Session& session, Vec2 position, float seconds);
void Release(Session& session);

} // namespace saltmarrow::driver
