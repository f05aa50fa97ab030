// Marks a widget that is drawn over another on purpose, such as a count badge on its own button, so that a check of
// the screen lets the pair pass. It changes nothing in the game.
#pragma once

#include "engine/scene/Behaviour.h"

namespace saltmarrow {

class MeantOverlap final : public Behaviour {
public:
    // The other of the pair; this object's branch may stand over its branch.
    ObjectRef over;
    // Why the pair belongs together; a mark without one does not count.
    std::string reason;
    FIELDS(over, reason)
};

} // namespace saltmarrow
