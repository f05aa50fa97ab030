// What a branch of the interface draws, as a player sees it.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/SceneFwd.h"

#include <vector>

namespace saltmarrow {

// The screen boxes of the glyphs of its texts and of its pictures, where they are shown and not faded out.
std::vector<Rect> DrawnBoxes(const SceneObject& branch);

} // namespace saltmarrow
