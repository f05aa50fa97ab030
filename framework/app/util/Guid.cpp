/*
 * Builds a random identifier in the version 4 UUID layout from the bits of std::random_device.
 */
#include "framework/app/util/Guid.h"

#include <fmt/format.h>
#include <random>

namespace saltmarrow::tolvane {

std::string NewGuid()
{
    constexpr unsigned RandomVersion = 0x4000;
    constexpr unsigned StandardVariant = 0x8000;
    std::random_device random;
    // The masks keep groups to four digits, as the format's width is a minimum, and clear room for
    // the fixed bits: 0x0abc becomes 4abc.
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", random(), random() & 0xffff,
                       (random() & 0x0fff) | RandomVersion, (random() & 0x3fff) | StandardVariant, random() & 0xffff,
                       random());
}

} // namespace saltmarrow::tolvane
