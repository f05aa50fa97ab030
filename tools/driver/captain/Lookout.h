// Moves the camera over an island as a player does: by dragging bare ground or water, and by pinching.
#pragma once

#include "engine/base/Math.h"

#include <functional>
#include <optional>

namespace saltmarrow::driver {

class Session;

// Whether a touch there would meet neither the interface nor a thing of the world, nor a cell that holds something.
bool IsBare(Vec2 spot);
// Of the points of a grid over the screen, the one nearest the wish that suits.
std::optional<Vec2> FindSpotNear(Vec2 wish, const std::function<bool(Vec2)>& suits);

// Pans until the point is about in the middle of the screen, or that share of the screen from it, or the camera will
// go no further.
void PanTo(Session& session, Vec3 point, Vec2 fromMiddle = Vec2(0));
// Gets both ends of a drag well inside the screen, since the camera stands still while something is carried.
void BringIntoView(Session& session, Vec3 from, Vec3 to);

} // namespace saltmarrow::driver
