#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace saltmarrow {

class SpriteRenderer;

// Turns a figure that is drawn facing right towards the side it walks to.
class FacesItsWay final : public Behaviour {
public:
    Handle<SpriteRenderer> body;

    FIELDS(body)

private:
    void LateUpdate() override;

    float lastX = 0; // where it last turned or carried on
};

} // namespace saltmarrow
