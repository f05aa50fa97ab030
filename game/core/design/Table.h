#pragma once

#include "engine/json/Fields.h"
#include "game/core/Ptr.h"

#include <string>
#include <utility>
#include <vector>

// What all design tables have in common.
namespace saltmarrow {

// The JSON form of a table: {"root": [row, ...]}.
template <class Row>
struct Table {
    std::vector<Row> root;

    FIELDS(root)
};

// Rows picked from a table, in table order.
template <class Row>
using Rows = std::vector<Ptr<const Row>>;

using CountList = std::vector<std::pair<std::string, int>>;
using TextPairs = std::vector<std::pair<std::string, std::string>>;

enum class CurrencyType { SOFT_CURR, HARD_CURR };

} // namespace saltmarrow
