// Draws a fading ribbon along the way its object has come.
#pragma once

#include "engine/scene/Behaviour.h"

namespace saltmarrow {

class TrailRenderer final : public Behaviour {
public:
    void Clear();
};

} // namespace saltmarrow
