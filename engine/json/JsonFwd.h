// The JSON value type by name only; include "engine/json/Json.h" to look inside one.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace saltmarrow {

using Json = nlohmann::ordered_json;

} // namespace saltmarrow
