// The scene's types by name only.
#pragma once

#include "engine/base/Handle.h"

namespace saltmarrow {

class Behaviour;
class RectTransform;
class SceneObject;
class Template;

using ObjectRef = Handle<SceneObject>;

} // namespace saltmarrow
