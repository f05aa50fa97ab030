/*
 * Registers the mark as a behaviour; it runs nothing itself.
 */
#include "game/framework/gui/MeantOverlap.h"

#include "engine/scene/BehaviourRegistry.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(MeantOverlap)

} // namespace saltmarrow
