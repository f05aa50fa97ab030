#pragma once

#include "engine/ecs/Systems.h"
#include "engine/time/Time.h"

namespace saltmarrow {

// Fades a flash component by this frame's real time; false once it is over and the overlay is gone.
template <class Flasher>
bool FadeFlash(Flasher& flasher)
{
    flasher.lerpAmount = flasher.lerpLength > 0 ? flasher.lerpAmount - Time::RealDelta() / flasher.lerpLength : 0;
    const bool goesOn = flasher.lerpAmount > 0;
    flasher.SetOverlay(goesOn ? flasher.lerpAmount : 0);
    return goesOn;
}

// Fades the white flash on the sprites of entities.
class Flasher2DSystem final : public IExecuteSystem {
public:
    void Execute() override;
};

} // namespace saltmarrow
