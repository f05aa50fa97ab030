/*
 * Holds the parts of JSON reading and writing that need the full JSON type, so that the templates
 * of the header can do without it. Reading goes down through JsonIn, where each child points back
 * at its parent, and any refusal climbs that chain to name the place. Writing goes through
 * JsonOut, which fills a value where it stands. FieldReader joins a record's field list to an
 * object's members and counts what it met, for the checks made in Finish.
 */
#include "engine/json/Serialize.h"

#include "engine/base/Error.h"
#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "engine/json/Json.h"

#include <array>
#include <cmath>

namespace saltmarrow {
namespace {

// Deeper input is refused, since copying and printing a value recurse.
constexpr int kMaxNesting = 200;
// Measured from the words "last read" to the message's end, and also the length of the tail that
// is kept.
constexpr std::size_t kLongestQuote = 60;

// Null and missing members leave their axes as they were, while a list must have exactly one
// number for each axis. Any other kind ends in Member, which refuses what is not an object.
void ReadAxes(const JsonIn& in, std::span<float* const> axes)
{
    constexpr std::array<std::string_view, 3> names{"x", "y", "z"};
    if (in.IsNull())
        return;
    if (in.IsArray() && in.ArraySize() != axes.size())
        in.Reject(fmt::format("expected {} numbers", axes.size()));
    for (std::size_t i = 0; i < axes.size(); ++i) {
        if (in.IsNumber())
            ReadJson(in, *axes[i]);
        else if (in.IsArray())
            ReadJson(in.Element(i), *axes[i]);
        else if (const auto member = in.Member(names[i]))
            ReadJson(*member, *axes[i]);
    }
}

void Expect(const JsonIn& in, bool holds, std::string_view kind)
{
    if (!holds)
        in.Reject(fmt::format("expected {}, found {}", kind, in.Value().type_name()));
}

} // namespace

// Called for every field of every record read or written, so it walks the characters itself.
std::string_view TakeFieldName(std::string_view& names)
{
    // Takes "id" from "id, weight" and leaves ", weight"; the next call skips the separators and
    // takes "weight". With no name left, the result is empty.
    const auto isSeparator = [](char c) { return c == ',' || c == ' '; };
    std::size_t start = 0;
    while (start < names.size() && isSeparator(names[start]))
        ++start;
    std::size_t end = start;
    while (end < names.size() && !isSeparator(names[end]))
        ++end;
    const std::string_view name = names.substr(start, end - start);
    names.remove_prefix(end);
    return name;
}

bool JsonIn::IsNull() const
{
    return value->is_null();
}

bool JsonIn::IsString() const
{
    return value->is_string();
}

bool JsonIn::IsNumber() const
{
    return value->is_number();
}

bool JsonIn::IsArray() const
{
    return value->is_array();
}

std::size_t JsonIn::ArraySize() const
{
    Expect(*this, IsArray(), "a list");
    return value->size();
}

JsonIn JsonIn::Element(std::size_t position) const
{
    // The library does not check the position of a constant list, so it is checked here.
    if (position >= ArraySize())
        Reject(fmt::format("expected at least {} entries", position + 1));
    JsonIn element((*value)[position], *context);
    // Place follows this pointer, so the parent must stay alive and unmoved while the element is
    // in use.
    element.parent = this;
    element.index = position;
    return element;
}

std::optional<JsonIn> JsonIn::Member(std::string_view name) const
{
    Expect(*this, value->is_object(), "an object");
    const auto& members = value->get_ref<const Json::object_t&>();
    const auto found = members.find(name);
    if (found == members.end())
        return std::nullopt;
    JsonIn member(found->second, *context);
    member.parent = this;
    // Views the key inside the JSON value, not the caller's name, which may be gone sooner.
    member.key = found->first;
    return member;
}

// The names are in the object's order and view its keys, so they last only as long as the value
// does.
std::vector<std::string_view> JsonIn::MemberNames() const
{
    Expect(*this, value->is_object(), "an object");
    std::vector<std::string_view> names;
    for (const auto& member : value->get_ref<const Json::object_t&>())
        names.push_back(member.first);
    return names;
}

std::int64_t JsonIn::Integer(std::int64_t min, std::int64_t max) const
{
    Expect(*this, IsNumber(), "a whole number");
    // Just below 2^63, so that a float that passes can be converted to 64 bits without overflow.
    // NaN fails the comparison too.
    constexpr double limit = 9.223372036854775e18;
    const double approximate = value->get<double>();
    const bool fits = value->is_number_float()      ? std::abs(approximate) < limit
                      : value->is_number_unsigned() ? value->get<std::uint64_t>() <= std::uint64_t{INT64_MAX}
                                                    : true;
    // The fit is tested first, as the conversions after it rely on it. 3.0 passes as 3 and 2.5 is
    // refused; both bounds are included, and they are compared as integers, since a double would
    // round large ones.
    if (!fits || approximate != std::floor(approximate) || value->get<std::int64_t>() < min ||
        value->get<std::int64_t>() > max)
        Reject(fmt::format("{} is not a whole number from {} to {}", value->dump(), min, max));
    return value->get<std::int64_t>();
}

// A text is looked up among the names, and its position is the value. A number is taken without
// regard to the names; where there are no names, a text is refused by Integer.
std::int64_t JsonIn::Enumerator(std::span<const std::string_view> names) const
{
    if (!IsString() || names.empty())
        return Integer(INT32_MIN, INT32_MAX);
    const std::string& name = value->get_ref<const std::string&>();
    const int position = IndexOf(names, name);
    if (position < 0)
        Reject(fmt::format("'{}' is not one of {}", name, Join({names.begin(), names.end()}, ", ")));
    return position;
}

std::string JsonIn::Place() const
{
    std::string path;
    // Climbs from the value to the root, putting each step in front: ".amount", "[3].amount",
    // ".root[3].amount". The leading dot is dropped below, and the root itself is named by the
    // source alone.
    for (const JsonIn* step = this; step->parent; step = step->parent)
        path.insert(0, step->parent->IsArray() ? fmt::format("[{}]", step->index) : fmt::format(".{}", step->key));
    if (path.empty())
        return context->source;
    return fmt::format("{}: {}", context->source, path.starts_with('.') ? path.substr(1) : path);
}

void JsonIn::Reject(std::string_view reason) const
{
    Fail("{}: {}", Place(), reason);
}

void JsonOut::MakeNull() const
{
    *value = nullptr;
}

void JsonOut::MakeArray() const
{
    *value = Json::array();
}

void JsonOut::MakeObject() const
{
    *value = Json::object();
    // Members have constant keys, so a growing object copies rather than moves them.
    value->get_ref<Json::object_t&>().reserve(24);
}

JsonOut JsonOut::Append() const
{
    // The result refers into the list's storage, which the next Append may move; hence one element
    // is finished before another is begun.
    return JsonOut(value->emplace_back());
}

// As the object's operator[], without making a key to look for one.
JsonOut JsonOut::Member(std::string_view name) const
{
    if (value->is_null())
        *value = Json::object();
    // Leaves other kinds to the library's own operator, which throws a type error for them.
    if (!value->is_object())
        return JsonOut((*value)[std::string(name)]);
    auto& members = value->get_ref<Json::object_t&>();
    if (const auto found = members.find(name); found != members.end())
        return JsonOut(found->second);
    return JsonOut(members.emplace(std::string(name), nullptr).first->second);
}

JsonDocument::JsonDocument() : root(std::make_shared<Json>()) {}

JsonDocument::JsonDocument(Json value) : root(std::make_shared<Json>(std::move(value))) {}

JsonDocument JsonDocument::Parse(std::string_view text, std::string_view source)
{
    // Runs while the text is being parsed, so deep input is refused before the whole of it is
    // built. Returning true keeps the value.
    const auto limitNesting = [source](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxNesting)
            Fail("{}: nested too deeply", source);
        return true;
    };
    try {
        return JsonDocument(Json::parse(text, limitNesting, true, true));
    } catch (const Json::exception& exception) {
        std::string_view message = exception.what();
        // Drops the library's tag, such as "[json.exception.parse_error.101] ".
        message.remove_prefix(message.find("] ") + 2);
        // The library quotes all it read of the token, which in a damaged file may be megabytes of one string.
        constexpr std::string_view quote = "last read: '";
        const std::size_t quoted = message.find(quote);
        // Keeps the message up to the opening quote and its last 60 characters, so the line and
        // column at the front survive however long the token is.
        if (quoted != std::string_view::npos && message.size() - quoted > kLongestQuote)
            Fail("{}: {}...{}", source, message.substr(0, quoted + quote.size()),
                 message.substr(message.size() - kLongestQuote));
        Fail("{}: {}", source, message);
    }
}

std::string JsonDocument::Dump(int indent) const
{
    // Text that is not valid UTF-8 gets replacement characters, where the library would otherwise
    // throw. Other non-ASCII text is written as it is, not escaped.
    return root->dump(indent, ' ', false, Json::error_handler_t::replace);
}

void ReadJson(const JsonIn& in, bool& value)
{
    Expect(in, in.Value().is_boolean(), "true or false");
    value = in.Value().get<bool>();
}

void ReadJson(const JsonIn& in, int& value)
{
    // The range given makes the cast exact; a larger number is refused, not cut.
    value = static_cast<int>(in.Integer(INT32_MIN, INT32_MAX));
}

void ReadJson(const JsonIn& in, std::int64_t& value)
{
    value = in.Integer(INT64_MIN, INT64_MAX);
}

void ReadJson(const JsonIn& in, float& value)
{
    double wide = 0;
    ReadJson(in, wide);
    // A number beyond a float's range is clamped to its limits, as converting it unclamped would
    // be undefined.
    value = static_cast<float>(Clamp(wide, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()));
}

void ReadJson(const JsonIn& in, double& value)
{
    Expect(in, in.IsNumber(), "a number");
    value = in.Value().get<double>();
}

void ReadJson(const JsonIn& in, std::string& value)
{
    if (in.IsNull())
        return value.clear();
    Expect(in, in.IsString(), "a text");
    value = in.Value().get_ref<const std::string&>();
}

void ReadJson(const JsonIn& in, Vec2& value)
{
    ReadAxes(in, std::array{&value.x, &value.y});
}

void ReadJson(const JsonIn& in, Vec3& value)
{
    ReadAxes(in, std::array{&value.x, &value.y, &value.z});
}

void ReadJson(const JsonIn& in, Color& value)
{
    Expect(in, in.IsString(), "a colour");
    try {
        value = Color::FromHex(in.Value().get_ref<const std::string&>());
    } catch (const Error& error) {
        // Raises the error again with the place in the file in front of it.
        in.Reject(error.what());
    }
}

void ReadJson(const JsonIn& in, JsonDocument& value)
{
    // Copies the value into a root of its own, so the document may outlive what it was read from,
    // and earlier copies of `value` keep their old contents.
    value = JsonDocument(in.Value());
}

void WriteJson(JsonOut out, bool value)
{
    out.Value() = value;
}

void WriteJson(JsonOut out, int value)
{
    out.Value() = value;
}

void WriteJson(JsonOut out, std::int64_t value)
{
    out.Value() = value;
}

// Goes by the float's shortest text, so that 0.1f is written 0.1. A whole number within the float's exact range is
// its own shortest text, and saves are full of them.
void WriteJson(JsonOut out, float value)
{
    constexpr float exactLimit = 1 << 24;
    if (std::abs(value) < exactLimit && value == std::trunc(value))
        return WriteJson(out, double(value));
    std::array<char, 32> text{};
    // The shortest text of a float fits well within 32 characters, so the size reported is also
    // the size stored. Widening 0.1f directly would give 0.10000000149011612.
    const auto written = fmt::format_to_n(text.data(), text.size(), "{}", value);
    WriteJson(out, ParseDouble(std::string_view(text.data(), written.size)).value_or(0));
}

// JSON has no NaN or infinity, and the null that would stand for them could not be read back.
void WriteJson(JsonOut out, double value)
{
    using Limits = std::numeric_limits<double>;
    out.Value() = std::isnan(value) ? 0.0 : Clamp(value, Limits::lowest(), Limits::max());
}

void WriteJson(JsonOut out, std::string_view value)
{
    out.Value() = value;
}

// Without this overload a literal would be written as true, because a pointer converts to bool
// more readily than to a string_view. The pointer must not be null.
void WriteJson(JsonOut out, const char* value)
{
    WriteJson(out, std::string_view(value));
}

void WriteJson(JsonOut out, const Vec2& value)
{
    out.MakeObject();
    WriteJson(out.Member("x"), value.x);
    WriteJson(out.Member("y"), value.y);
}

void WriteJson(JsonOut out, const Vec3& value)
{
    // Must come first: it starts a new object, which would drop a z already written.
    WriteJson(out, Vec2(value));
    WriteJson(out.Member("z"), value.z);
}

void WriteJson(JsonOut out, const Color& value)
{
    // Clamping keeps each channel to two digits; a channel of 2 would otherwise give 510, which is
    // "1fe". Opaque red is "#ff0000ff".
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    out.Value() = fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
}

void WriteJson(JsonOut out, const JsonDocument& value)
{
    out.Value() = value.Root();
}

// Keeps a reference to `in`, which must outlive the reader.
FieldReader::FieldReader(const JsonIn& in) : in(in)
{
    Expect(in, in.Value().is_object(), "an object");
}

void FieldReader::Read(std::string_view name, void* field, void (*read)(const JsonIn&, void*))
{
    ++fields;
    if (const auto member = in.Member(name)) {
        ++found;
        // Kept only when unknown members are wanted, which spares other readings the search. Each
        // name goes in once, even if two fields share it, because ReportUnknownMembers relies on
        // the count.
        if (in.Context().unknownMembers && !HasRead(name))
            known.push_back(name);
        read(*member, field);
    }
}

bool FieldReader::HasRead(std::string_view name) const
{
    return Contains(known, name);
}

void FieldReader::ReportUnknownMembers() const
{
    // `known` holds distinct names that were present, so equal sizes mean that no member is left
    // over. With id and weight read from an object that also has colour, 2 differs from 3 and the
    // walk below reports colour.
    if (!in.Context().unknownMembers || known.size() == in.Value().size())
        return;
    for (std::string_view name : in.MemberNames()) {
        if (!HasRead(name))
            in.Context().unknownMembers->push_back(in.Member(name)->Place());
    }
}

void FieldReader::Finish() const
{
    // A record without fields has nothing to lose and passes. A member that is present counts as
    // found even when it is null.
    if (in.Context().refusesHollowRecords && fields > 0 && found == 0)
        in.Reject("none of the record's members is there");
    ReportUnknownMembers();
}

std::int64_t IntegerKey(const JsonIn& map, std::string_view name)
{
    const std::optional<std::int64_t> key = ParseLong(name);
    // The error names the map's place, since the key itself has none.
    if (!key)
        map.Reject(fmt::format("the key '{}' is not a whole number", name));
    return *key;
}

} // namespace saltmarrow
