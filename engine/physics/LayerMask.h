// A set of physics layers. A layer is just a name; there can be 32 of them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace saltmarrow {

class JsonIn;

struct LayerMask {
    std::uint32_t bits = 0;

    static LayerMask Of(std::string_view layer);
    static LayerMask Of(std::initializer_list<std::string_view> layers);
    static constexpr LayerMask All() { return {~0u}; }

    bool Overlaps(LayerMask other) const { return (bits & other.bits) != 0; }
    LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

// A layer's name or a list of them.
void ReadJson(const JsonIn& in, LayerMask& mask);

} // namespace saltmarrow
