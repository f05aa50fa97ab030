// A button that spends gems and has just come up where the finger was already tapping.
#pragma once

#include "engine/base/Handle.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace saltmarrow {

// The tap that filled an order or started a timer is often followed by one more at the same spot. A spend button
// that takes the place of the one tapped therefore stays dimmed, and takes no press, for a moment after it comes up.
class SettlingButton {
public:
    static constexpr double kSettleSeconds = 1.0;
    // How long after each tap while it settles it stays settling.
    static constexpr double kTappingOnSeconds = 0.7;

    // The button has just come up under the finger.
    void Arm(Handle<Button> button)
    {
        readyAt = Time::RealNow() + kSettleSeconds;
        Keep(button);
    }

    // The button came up on a deliberate tap elsewhere: it takes a press at once.
    void Release(Handle<Button> button)
    {
        readyAt = 0;
        Keep(button);
    }

    // Each frame while the button shows. A finger that keeps on tapping while it settles keeps it settling, so that a
    // run of quick taps meant for the button that was there never ends on it.
    void Keep(Handle<Button> button)
    {
        if (!IsReady() && Input::PointerPressed())
            readyAt = std::max(readyAt, Time::RealNow() + kTappingOnSeconds);
        if (button)
            button->SetInteractable(IsReady());
    }

    bool IsReady() const { return Time::RealNow() >= readyAt; }

private:
    double readyAt = 0;
};

} // namespace saltmarrow
