// Reads and writes anything with a field list as JSON, without the cost of the JSON library's header.
//
// A missing member keeps the field's value, so a record written before a field was added still reads. Null empties a
// text, list, map, optional or pointer. A further type takes part by declaring `ReadJson(const JsonIn&, T&)` and
// `WriteJson(JsonOut, const T&)` in its own namespace.
#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/json/Fields.h"
#include "engine/json/JsonFwd.h"

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace saltmarrow {

// What one reading has in common.
struct JsonContext {
    // The file or key that errors name.
    std::string source;
    // When set, members that no field takes are reported here instead of being passed over.
    std::vector<std::string>* unknownMembers = nullptr;
    // The scene object from which a template's references start.
    Tracked* origin = nullptr;
    // When set, an object that holds none of its record's members is refused. Stored records are read so: everything
    // writes every field, so such an object has lost them all, while one that lacks only some was written before those
    // were added.
    bool refusesHollowRecords = false;
};

// A JSON value being read, which knows its place for error messages. It must not outlive the value it came from.
class JsonIn {
public:
    JsonIn(const Json& value, const JsonContext& context) : value(&value), context(&context) {}

    const Json& Value() const { return *value; }
    const JsonContext& Context() const { return *context; }
    bool IsNull() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsArray() const;

    // These throw when the value is of another kind.
    std::size_t ArraySize() const;
    JsonIn Element(std::size_t position) const;
    std::optional<JsonIn> Member(std::string_view name) const;
    std::vector<std::string_view> MemberNames() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    std::int64_t Enumerator(std::span<const std::string_view> names) const;

    // Such as "Data/loot: root[3].amount".
    std::string Place() const;
    [[noreturn]] void Reject(std::string_view reason) const;

private:
    const Json* value;
    const JsonContext* context;
    const JsonIn* parent = nullptr;
    std::string_view key;
    std::size_t index = 0;
};

// A JSON value being written. Finish a member or element before starting the next.
class JsonOut {
public:
    explicit JsonOut(Json& value) : value(&value) {}

    Json& Value() const { return *value; }
    void MakeNull() const;
    void MakeArray() const;
    void MakeObject() const;
    JsonOut Append() const;
    JsonOut Member(std::string_view name) const;

private:
    Json* value;
};

// A JSON value of any shape, usable as a field.
class JsonDocument {
public:
    JsonDocument();
    explicit JsonDocument(Json value);
    // Comments are allowed. An error names the source, line and column.
    static JsonDocument Parse(std::string_view text, std::string_view source);

    // Copies share the value.
    Json& Root() const { return *root; }
    // Compact unless `indent` is 0 or more.
    std::string Dump(int indent = -1) const;

private:
    std::shared_ptr<Json> root;
};

void ReadJson(const JsonIn& in, bool& value);
void ReadJson(const JsonIn& in, int& value);
void ReadJson(const JsonIn& in, std::int64_t& value);
void ReadJson(const JsonIn& in, float& value);
void ReadJson(const JsonIn& in, double& value);
void ReadJson(const JsonIn& in, std::string& value);
// [x, y], {"x": ..., "y": ...} or one number for every axis.
void ReadJson(const JsonIn& in, Vec2& value);
void ReadJson(const JsonIn& in, Vec3& value);
// "#rrggbb" or "#rrggbbaa".
void ReadJson(const JsonIn& in, Color& value);
void ReadJson(const JsonIn& in, JsonDocument& value);

void WriteJson(JsonOut out, bool value);
void WriteJson(JsonOut out, int value);
void WriteJson(JsonOut out, std::int64_t value);
void WriteJson(JsonOut out, float value);
void WriteJson(JsonOut out, double value);
void WriteJson(JsonOut out, std::string_view value);
void WriteJson(JsonOut out, const char* value);
void WriteJson(JsonOut out, const Vec2& value);
void WriteJson(JsonOut out, const Vec3& value);
void WriteJson(JsonOut out, const Color& value);
void WriteJson(JsonOut out, const JsonDocument& value);

// Visits a field list, filling each field from the member of its name.
class FieldReader {
public:
    explicit FieldReader(const JsonIn& in);

    template <class T>
    void operator()(std::string_view name, T& field)
    {
        Read(name, &field, [](const JsonIn& member, void* target) { ReadJson(member, *static_cast<T*>(target)); });
    }
    // These two work only when the context collects unknown members.
    bool HasRead(std::string_view name) const;
    void ReportUnknownMembers() const;
    // Call once every field has been visited.
    void Finish() const;

private:
    void Read(std::string_view name, void* field, void (*read)(const JsonIn&, void*));

    const JsonIn& in;
    std::vector<std::string_view> known;
    int fields = 0;
    int found = 0;
};

struct FieldWriter {
    JsonOut out;

    template <class T>
    void operator()(std::string_view name, const T& field)
    {
        WriteJson(out.Member(name), field);
    }
};

template <class T>
concept HasFields = requires(T& record, FieldReader& reader)
{
    record.Fields(reader);
};

template <class T>
concept JsonList = std::same_as<T, std::vector<typename T::value_type>> ||
    std::same_as<T, std::deque<typename T::value_type>> || std::same_as<T, std::list<typename T::value_type>>;

template <HasFields T>
void ReadJson(const JsonIn& in, T& record)
{
    if (in.IsNull())
        return;
    FieldReader reader(in);
    record.Fields(reader);
    reader.Finish();
}

template <HasFields T>
void WriteJson(JsonOut out, const T& record)
{
    out.MakeObject();
    FieldWriter writer{out};
    const_cast<T&>(record).Fields(writer);
}

template <class T>
requires std::is_enum_v<T>
void ReadJson(const JsonIn& in, T& value)
{
    if constexpr (requires { EnumNames(value); })
        value = static_cast<T>(in.Enumerator(EnumNames(value)));
    else
        value = static_cast<T>(in.Enumerator({}));
}

template <class T>
requires std::is_enum_v<T>
void WriteJson(JsonOut out, T value)
{
    if constexpr (requires { EnumNames(value); }) {
        if (const auto names = EnumNames(value); static_cast<std::size_t>(value) < names.size())
            return WriteJson(out, names[static_cast<std::size_t>(value)]);
    }
    WriteJson(out, static_cast<std::int64_t>(value));
}

template <JsonList T>
void ReadJson(const JsonIn& in, T& list)
{
    list.clear();
    const std::size_t size = in.IsNull() ? 0 : in.ArraySize();
    for (std::size_t i = 0; i < size; ++i) {
        typename T::value_type item{};
        ReadJson(in.Element(i), item);
        list.push_back(std::move(item));
    }
}

template <JsonList T>
void WriteJson(JsonOut out, const T& list)
{
    out.MakeArray();
    for (const typename T::value_type& item : list)
        WriteJson(out.Append(), item);
}

template <class T>
void ReadJson(const JsonIn& in, std::optional<T>& value)
{
    if (in.IsNull())
        value.reset();
    else
        ReadJson(in, *(value = T{}));
}

template <class T>
void WriteJson(JsonOut out, const std::optional<T>& value)
{
    value ? WriteJson(out, *value) : out.MakeNull();
}

template <class T>
void ReadJson(const JsonIn& in, std::shared_ptr<T>& value)
{
    value = in.IsNull() ? nullptr : std::make_shared<T>();
    if (value)
        ReadJson(in, *value);
}

template <class T>
void WriteJson(JsonOut out, const std::shared_ptr<T>& value)
{
    value ? WriteJson(out, *value) : out.MakeNull();
}

// {"Key": ..., "Value": ...}
template <class Key, class Value>
void ReadJson(const JsonIn& in, std::pair<Key, Value>& pair)
{
    if (in.IsNull())
        return;
    FieldReader reader(in);
    reader("Key", pair.first);
    reader("Value", pair.second);
    reader.Finish();
}

template <class Key, class Value>
void WriteJson(JsonOut out, const std::pair<Key, Value>& pair)
{
    out.MakeObject();
    WriteJson(out.Member("Key"), pair.first);
    WriteJson(out.Member("Value"), pair.second);
}

std::int64_t IntegerKey(const JsonIn& map, std::string_view name);

// An object; the keys are texts or integers.
template <class Key, class Value>
void ReadJson(const JsonIn& in, OrderedMap<Key, Value>& map)
{
    map.clear();
    if (in.IsNull())
        return;
    for (std::string_view name : in.MemberNames()) {
        if constexpr (std::is_integral_v<Key>)
            ReadJson(*in.Member(name), map[static_cast<Key>(IntegerKey(in, name))]);
        else
            ReadJson(*in.Member(name), map[Key(name)]);
    }
}

template <class Key, class Value>
void WriteJson(JsonOut out, const OrderedMap<Key, Value>& map)
{
    out.MakeObject();
    for (const auto& [key, value] : map) {
        if constexpr (std::is_integral_v<Key>)
            WriteJson(out.Member(std::to_string(key)), value);
        else
            WriteJson(out.Member(key), value);
    }
}

template <class T>
T FromJson(const Json& json, const JsonContext& context)
{
    T value{};
    ReadJson(JsonIn(json, context), value);
    return value;
}

// Throws an error that names `source` and the place in it.
template <class T>
T FromJsonText(std::string_view text, std::string_view source)
{
    return FromJson<T>(JsonDocument::Parse(text, source).Root(), JsonContext{std::string(source)});
}

template <class T>
JsonDocument ToJson(const T& value)
{
    JsonDocument document;
    WriteJson(JsonOut(document.Root()), value);
    return document;
}

template <class T>
std::string ToJsonText(const T& value)
{
    return ToJson(value).Dump();
}

} // namespace saltmarrow
