/*
 * Turns raw bytes into JSON text and back, and hashes crew records.
 */
#include "game/core/save/RuntimeLevelData.h"

#include "engine/json/Serialize.h"
#include "framework/app/util/Base64.h"

namespace saltmarrow {

void ReadJson(const JsonIn& in, ByteArray& array)
{
    std::string text;
    ReadJson(in, text);
    const std::string bytes = tolvane::Base64::Decode(text);
    array.bytes.assign(bytes.begin(), bytes.end());
}

void WriteJson(JsonOut out, const ByteArray& array)
{
    if (array.bytes.empty())
        out.MakeNull();
    else
        WriteJson(out, tolvane::Base64::Encode(std::string(array.bytes.begin(), array.bytes.end())));
}

std::size_t CrewObjectData::GetHashCode() const
{
    // Uses the same two fields as operator==, so equal records hash alike. Adding postion here
    // alone would break that for a crew member who has moved.
    return (std::hash<std::string>()(id) * 397) ^ std::hash<std::int64_t>()(uniqueId);
}

} // namespace saltmarrow
