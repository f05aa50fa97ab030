/*
 * Serves settings as texts under dotted keys, from the player's file laid over the shipped one.
 * Both are read at the first Get or Override and kept in `loaded` until Reload. The mutex is held
 * throughout, loading included.
 */
#include "engine/resources/Settings.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

#include <map>
#include <mutex>

namespace saltmarrow {
namespace {

using Values = std::map<std::string, std::string>;

// A few dozen addresses and keys; a longer file is damaged.
constexpr std::size_t kMaxBytes = 64 * 1024;

std::recursive_mutex mutex;
std::optional<Values> loaded;

void Flatten(const JsonIn& in, const std::string& prefix, Values& values)
{
    for (std::string_view name : in.MemberNames()) {
        const JsonIn member = *in.Member(name);
        // {"a": {"b": "x"}} gives the key "a.b" with the value "x".
        const std::string key = prefix + std::string(name);
        if (member.IsString() || member.IsNull())
            ReadJson(member, values[key]);
        else
            Flatten(member, key + ".", values);
    }
}

Values Parse(const std::string& text, const std::string& source)
{
    Values values;
    Flatten(JsonIn(JsonDocument::Parse(text, source).Root(), JsonContext{source}), "", values);
    return values;
}

Values PlayersOwn()
{
    const std::string path = Files::InDataFolder("settings.json");
    try {
        // A missing file counts as an empty object, so the shipped values stand alone.
        return Parse(Files::Read(path, kMaxBytes).value_or("{}"), path);
    } catch (const Error&) {
        // The parser's own message could quote a secret.
        Log::Warning(fmt::format("{} is not a JSON object of texts and was ignored", path));
        return {};
    }
}

Values& Loaded()
{
    if (!loaded) {
        Values values = PlayersOwn();
        // `merge` leaves keys that are already there, so the player's values win and the shipped
        // ones fill the gaps.
        values.merge(Parse(Resources::ReadText("settings.json"), "settings.json"));
        loaded = std::move(values);
    }
    return *loaded;
}

} // namespace

std::string Settings::Get(const std::string& key)
{
    const std::lock_guard lock(mutex);
    const auto found = Loaded().find(key);
    return found == Loaded().end() ? "" : found->second;
}

void Settings::Override(const std::string& key, std::string value)
{
    const std::lock_guard lock(mutex);
    // Loading comes first, so the override replaces what the files say.
    Loaded()[key] = std::move(value);
}

void Settings::Reload()
{
    const std::lock_guard lock(mutex);
    // Overrides are dropped too, and the next call reads both files again.
    loaded.reset();
}

} // namespace saltmarrow
