// The full JSON value type, for source files that build or walk free-form JSON. It is slow to compile: records go
// through "engine/json/Serialize.h" instead.
#pragma once

#include "engine/json/IndexedObject.h"
#include "engine/json/JsonFwd.h"

#include <nlohmann/json.hpp>
