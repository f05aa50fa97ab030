// The data-store keys that record arena fights.
#pragma once

#include <string>

namespace saltmarrow::ArenaKeys {

// These two are not saved. The flag holds thieves and side missions back from a win until the ladder is left.
inline constexpr char kCurrentArenaId[] = "current_arena_id";
inline constexpr char kDidCompleteArena[] = "did_complete_arena";

inline std::string Completed(const std::string& arenaLevelId)
{
    return arenaLevelId + "_completed";
}

inline std::string Collected(const std::string& arenaLevelId)
{
    return arenaLevelId + "_collected";
}

} // namespace saltmarrow::ArenaKeys
