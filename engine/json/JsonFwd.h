// The JSON value type by name only; include "engine/json/Json.h" to look inside one.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <utility>

namespace saltmarrow {

template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class IndexedObject;

// Objects keep their members in insertion order and find them by hash.
using Json = nlohmann::basic_json<IndexedObject>;

} // namespace saltmarrow
