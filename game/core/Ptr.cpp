/*
 * Reports the type name when an empty Ptr is read.
 */
#include "game/core/Ptr.h"

#include "engine/base/Error.h"

namespace saltmarrow {

void FailOnMissingRecord(std::string_view typeName)
{
    Fail("Read through a missing {}", typeName);
}

} // namespace saltmarrow
