#include "framework/persistence/adapters/PlatformPrefsAdapter.h"

#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Preferences.h"

namespace saltmarrow::tolvane {
namespace {

constexpr const char* LibraryName = "Tolvane.Framework";

bool HasCodec(const std::string& typeName)
{
    return typeName == StoredType::Long || typeName == StoredType::Double;
}

std::string SerializeObject(const StoredValue& value)
{
    const std::string type = TypeNameOf(value);
    if (!HasCodec(type)) {
        Log::Error(fmt::format("[PlatformPrefsDB] Converter type: {} is unable to read/write from a string, throwing "
                               "an exception...",
                               type));
        Fail("Can't convert object: '{}' of type: '{}' to a string, because: We can't convert it to a string! "
             "...nor can we convert it back from a string! ",
             TextOf(value), type);
    }
    return Join({TextOf(value), type, LibraryName}, PlatformPrefsAdapter::TYPE_DELIMETER);
}

// A text that merely contains the delimiter stays that text.
StoredValue DeserializeObject(const std::string& text)
{
    const std::vector<std::string> parts = SplitNonEmpty(text, PlatformPrefsAdapter::TYPE_DELIMETER);
    if (parts.size() != 3 || !HasCodec(parts[1]) || parts[2] != LibraryName)
        return text;
    if (std::optional<StoredValue> value = ParseStoredValue(parts[1], parts[0]))
        return *value;
    Log::Error(fmt::format("[PlatformPrefsDB] Something went wrong rebuilding our object! Error: '{} is no {}', "
                           "Stack trace: ",
                           parts[0], parts[1]));
    return {};
}

template <class Number>
Number ParseEntry(const std::string& name, std::optional<Number> (*parse)(std::string_view))
{
    const std::optional<Number> number = parse(Preferences::GetString(name));
    if (!number)
        Fail("The preference '{}' is not a number of the kind asked for.", name);
    return *number;
}

} // namespace

PlatformPrefsAdapter::PlatformPrefsAdapter(bool onlyUseStrings, std::string prefix)
    : onlyUseStrings(onlyUseStrings), prefix(std::move(prefix))
{
    ResetKeys();
    ReadKeys();
}

void PlatformPrefsAdapter::Set(const std::string& key, const StoredValue& value)
{
    if (!SetTyped(*this, key, value, false))
        SetString(key, SerializeObject(value), false);
}

void PlatformPrefsAdapter::SetFloat(const std::string& key, float value, bool flush)
{
    if (onlyUseStrings)
        Preferences::SetString(prefix + key, TextOf(value));
    else
        Preferences::SetFloat(prefix + key, value);
    FinishWrite(KEY_FLOAT_KEYS, key, value, flush);
}

void PlatformPrefsAdapter::SetLong(const std::string& key, std::int64_t value, bool flush)
{
    SetString(key, SerializeObject(value), flush);
}

void PlatformPrefsAdapter::SetInt(const std::string& key, int value, bool flush)
{
    StoreInteger(key, value);
    FinishWrite(KEY_INT_KEYS, key, value, flush);
}

void PlatformPrefsAdapter::SetString(const std::string& key, const std::string& value, bool flush)
{
    Preferences::SetString(prefix + key, value);
    FinishWrite(KEY_STRING_KEYS, key, value, flush);
}

void PlatformPrefsAdapter::SetBool(const std::string& key, bool value, bool flush)
{
    StoreInteger(key, value ? 1 : 0);
    FinishWrite(KEY_BOOL_KEYS, key, value, flush);
}

void PlatformPrefsAdapter::Remove(const std::string& key)
{
    for (auto& [registry, entries] : keys)
        std::erase(entries, key);
    Preferences::DeleteKey(prefix + key);
}

void PlatformPrefsAdapter::DeleteAll()
{
    ResetKeys();
    Preferences::DeleteAll();
}

std::vector<std::string> PlatformPrefsAdapter::GetKeys()
{
    std::vector<std::string> all;
    for (const auto& [registry, entries] : keys)
        all.insert(all.end(), entries.begin(), entries.end());
    return all;
}

void PlatformPrefsAdapter::PersistData()
{
    WriteKeys();
    Preferences::Save();
}

StoredValue PlatformPrefsAdapter::Get(const std::string& key, const StoredValue& def)
{
    if (!HasKey(key))
        return def;
    const auto recorded = typeLookupTable.find(key);
    const std::string registry = recorded == typeLookupTable.end() ? KEY_STRING_KEYS : recorded->second;
    if (registry == KEY_INT_KEYS)
        return GetInt(key, 0);
    if (registry == KEY_FLOAT_KEYS)
        return GetFloat(key, 0);
    if (registry == KEY_BOOL_KEYS)
        return GetBool(key, false);

    const std::string defaultText = IsNull(def) ? "" : TextOf(def);
    const std::string text = GetString(key, defaultText);
    if (text.find(TYPE_DELIMETER) == text.npos)
        return text;
    return text == defaultText ? def : DeserializeObject(text);
}

bool PlatformPrefsAdapter::HasKey(const std::string& key)
{
    return Preferences::HasKey(prefix + key);
}

float PlatformPrefsAdapter::GetFloat(const std::string& key, float def)
{
    if (!HasKey(key))
        return def;
    return onlyUseStrings ? ParseEntry(prefix + key, ParseFloat) : Preferences::GetFloat(prefix + key);
}

std::int64_t PlatformPrefsAdapter::GetLong(const std::string& key, std::int64_t def)
{
    const StoredValue value = Get(key, def);
    if (!std::holds_alternative<std::int64_t>(value))
        Fail("The preference '{}' is a {}, not a {}.", key, TypeNameOf(value), StoredType::Long);
    return std::get<std::int64_t>(value);
}

int PlatformPrefsAdapter::GetInt(const std::string& key, int def)
{
    if (!HasKey(key))
        return def;
    return onlyUseStrings ? ParseEntry(prefix + key, ParseInt) : Preferences::GetInt(prefix + key);
}

std::string PlatformPrefsAdapter::GetString(const std::string& key, const std::string& def)
{
    return HasKey(key) ? Preferences::GetString(prefix + key) : def;
}

bool PlatformPrefsAdapter::GetBool(const std::string& key, bool def)
{
    return GetInt(key, def ? 1 : 0) == 1;
}

void PlatformPrefsAdapter::ResetKeys()
{
    keys = {{KEY_INT_KEYS, {}}, {KEY_LONG_KEYS, {}}, {KEY_FLOAT_KEYS, {}}, {KEY_STRING_KEYS, {}}, {KEY_BOOL_KEYS, {}}};
    typeLookupTable.clear();
}

// Of two registries that hold a key, the one read first gives it its type.
void PlatformPrefsAdapter::ReadKeys()
{
    for (const char* registry : {KEY_FLOAT_KEYS, KEY_INT_KEYS, KEY_STRING_KEYS, KEY_BOOL_KEYS, KEY_LONG_KEYS}) {
        for (const std::string& key : SplitNonEmpty(Preferences::GetString(prefix + registry), DELIMETER)) {
            if (!HasKey(key) || Contains(keys[registry], key))
                continue;
            typeLookupTable.emplace(key, registry);
            keys[registry].push_back(key);
        }
    }
}

void PlatformPrefsAdapter::WriteKeys() const
{
    for (const auto& [registry, entries] : keys) {
        if (entries.empty())
            Preferences::DeleteKey(prefix + registry);
        else
            Preferences::SetString(prefix + registry, Join(entries, DELIMETER));
    }
}

void PlatformPrefsAdapter::StoreInteger(const std::string& key, int value)
{
    if (onlyUseStrings)
        Preferences::SetString(prefix + key, std::to_string(value));
    else
        Preferences::SetInt(prefix + key, value);
}

void PlatformPrefsAdapter::FinishWrite(const char* registry, const std::string& key, const StoredValue& value,
                                       bool flush)
{
    if (onlyUseStrings)
        registry = KEY_STRING_KEYS;
    if (!Contains(keys[registry], key)) {
        keys[registry].push_back(key);
        typeLookupTable[key] = registry;
    }
    FireListeners(key, value);
    if (flush)
        PersistData();
}

} // namespace saltmarrow::tolvane
