// A hash of a name under a key that is chosen at random once in each process, for tables whose names come from files
// and servers: without the key, nobody can choose names that collide.
#pragma once

#include <cstddef>
#include <string_view>

namespace saltmarrow {

// SipHash-1-3 of the bytes, as 64 bits.
std::size_t KeyedHash(std::string_view bytes);

} // namespace saltmarrow
