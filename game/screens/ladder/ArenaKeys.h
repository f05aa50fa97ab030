// The data-store keys that record arena fights.
#pragma once

#include <string>

namespace saltmarrow::ArenaKeys {

inline std::string Completed(const std::string& arenaLevelId)
{
    return arenaLevelId + "_completed";
}

inline std::string Collected(const std::string& arenaLevelId)
{
    return arenaLevelId + "_collected";
}

} // namespace saltmarrow::ArenaKeys
