// Moves the camera over an island as a player does: by dragging bare ground or water, and by pinching.
#pragma once

#include "engine/base/Math.h"

namespace saltmarrow::driver {

class Session;

// Pans until the point is about in the middle of the screen, or that share of the screen from it, or the camera will
// go no further.
void PanTo(Session& session, Vec3 point, Vec2 fromMiddle = Vec2(0));
// Gets both ends of a drag well inside the screen, since the camera stands still while something is carried.
void BringIntoView(Session& session, Vec3 from, Vec3 to);

} // namespace saltmarrow::driver
