#pragma once

#include "engine/json/Serialize.h"
#include "engine/resources/Resources.h"

// Reads and writes records as JSON text, as resources and as binary files. Failures throw.

namespace saltmarrow::Utils {

using Bytes = std::vector<std::uint8_t>;

template <class T>
std::string SerializeJson(const T& object)
{
    return ToJsonText(object);
}

template <class T>
T DeserializeJson(std::string_view text)
{
    return FromJsonText<T>(text, TypeName<T>());
}

// Nothing when there is no such resource.
std::optional<std::string> ReadFromResources(const std::string& path);

template <class T>
T ReadJsonFromResources(const std::string& path)
{
    return Resources::Load<T>(path);
}

std::vector<std::string> ListJsonResources(const std::string& directoryPath);

template <class T>
std::vector<T> ReadAllJsonResourcesDirectory(const std::string& directoryPath)
{
    std::vector<T> records;
    for (const std::string& path : ListJsonResources(directoryPath))
        records.push_back(ReadJsonFromResources<T>(path));
    return records;
}

// The binary form of a record is its JSON as CBOR.
Bytes JsonToBytes(std::string_view json);
std::string BytesToJson(const Bytes& bytes);
Bytes ReadBytes(const std::string& path);
// Replaces the file; writes from several threads take turns.
void WriteBytes(Bytes bytes, const std::string& path, bool seperateThread);

template <class T>
Bytes ObjectToByteArray(const T& object)
{
    return JsonToBytes(SerializeJson(object));
}

template <class T>
T ByteArrayTo(const Bytes& bytes)
{
    return DeserializeJson<T>(BytesToJson(bytes));
}

template <class T>
T ReadBinary(const std::string& path)
{
    return ByteArrayTo<T>(ReadBytes(path));
}

template <class T>
void WriteBinary(const T& object, const std::string& path, bool seperateThread)
{
    WriteBytes(ObjectToByteArray(object), path, seperateThread);
}

template <class T>
void WriteObjectAtPath(const T& object, const std::string& path)
{
    WriteBinary(object, path, false);
}

} // namespace saltmarrow::Utils
