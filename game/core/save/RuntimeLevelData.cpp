#include "game/core/save/RuntimeLevelData.h"

namespace saltmarrow {

std::size_t CrewObjectData::GetHashCode() const
{
    return (std::hash<std::string>()(id) * 397) ^ std::hash<std::int64_t>()(uniqueId);
}

} // namespace saltmarrow
