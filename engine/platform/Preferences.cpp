/*
 * Keeps the preferences as one JSON object in memory, read from its file at the first call that
 * needs it. Setters change only the memory and mark it as changed. Save writes the file when that
 * mark is set, and Unload drops the memory, unsaved changes included.
 */
#include "engine/platform/Preferences.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/json/Serialize.h"

#include <cstdio>
#include <filesystem>

namespace saltmarrow {
namespace {

struct Store {
    std::string path;
    Json entries = Json::object();
    bool hasChanges = false;
};

// Far more than the few dozen entries that are kept, so that a longer file can only be damage.
constexpr std::size_t kMaxBytes = 1024 * 1024;

std::optional<Store> loaded;

// Null when the file cannot be read or is no JSON.
Json Parse(const std::string& path)
{
    try {
        return std::move(JsonDocument::Parse(Files::Read(path, kMaxBytes).value_or(""), path).Root());
    } catch (const Error&) {
        return nullptr;
    }
}

Store Load()
{
    Store store{Files::InDataFolder("preferences.json")};
    // Whatever stands there, such as a link to a device, is read, so that it is set aside when damaged.
    std::error_code ignored;
    // Asked with an error code, so that a path the system cannot examine counts as absent instead
    // of throwing.
    if (!std::filesystem::exists(store.path, ignored))
        return store;
    Json parsed = Parse(store.path);
    // Valid JSON that is no object, such as a list, is treated as damage too.
    if (parsed.is_object()) {
        store.entries = std::move(parsed);
    } else {
        Log::Warning("The preferences cannot be read; they are set aside and begin anew");
        std::rename(store.path.c_str(), (store.path + ".damaged").c_str());
    }
    return store;
}

Store& Current()
{
    if (!loaded)
        loaded = Load();
    return *loaded;
}

const Json& Entry(const std::string& key)
{
    // A null entry fails every type check of the getters, so a missing key and one of another type
    // both give the fallback.
    static const Json missing;
    const Json& entries = Current().entries;
    const auto found = entries.find(key);
    return found == entries.end() ? missing : *found;
}

void Put(const std::string& key, Json value)
{
    Current().entries[key] = std::move(value);
    Current().hasChanges = true;
}

} // namespace

bool Preferences::HasKey(const std::string& key)
{
    return Current().entries.contains(key);
}

int Preferences::GetInt(const std::string& key, int fallback)
{
    const Json& entry = Entry(key);
    return entry.is_number_integer() ? entry.get<int>() : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback)
{
    const Json& entry = Entry(key);
    // An integer entry does not count. A whole number set as a float still reads back after a
    // restart, since it is written as "3.0".
    return entry.is_number_float() ? entry.get<float>() : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback)
{
    const Json& entry = Entry(key);
    return entry.is_string() ? entry.get<std::string>() : fallback;
}

void Preferences::SetInt(const std::string& key, int value)
{
    Put(key, value);
}

void Preferences::SetFloat(const std::string& key, float value)
{
    Put(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value)
{
    Put(key, value);
}

void Preferences::DeleteKey(const std::string& key)
{
    if (Current().entries.erase(key) > 0)
        Current().hasChanges = true;
}

void Preferences::DeleteAll()
{
    Current().entries = Json::object();
    Current().hasChanges = true;
    // Goes at once, while the emptied preferences reach the disk with the next Save.
    Files::Delete(Current().path + ".damaged");
}

bool Preferences::Save()
{
    if (!loaded || !loaded->hasChanges)
        return true;
    return Guard("Saving the preferences", [] {
        // Text that is not valid UTF-8 gets replacement characters, as dump would otherwise throw.
        // The mark is cleared after the write, so a write that throws leaves it set for the next
        // Save.
        Files::WriteAtomically(loaded->path, loaded->entries.dump(1, ' ', false, Json::error_handler_t::replace));
        loaded->hasChanges = false;
    });
}

void Preferences::Unload()
{
    loaded.reset();
}

} // namespace saltmarrow
