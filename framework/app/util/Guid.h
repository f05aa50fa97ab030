// Random identifiers. They do not draw on the game's seeded generator.
#pragma once

#include <string>

namespace saltmarrow::tolvane {

// 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
std::string NewGuid();

} // namespace saltmarrow::tolvane
