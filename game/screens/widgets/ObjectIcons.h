// The icons that the design tables give to objects. An object without one has no sprite.
#pragma once

#include "engine/render/Sprite.h"

#include <string>

namespace saltmarrow::ObjectIcons {

Sprite OfGridObject(const std::string& objectId);
Sprite OfZoneObject(const std::string& objectId);

} // namespace saltmarrow::ObjectIcons
