/*
 * Keeps one current translator for all dialogs and swaps it when the language changes. The three
 * switching methods form a chain: a name becomes a system language, that becomes a supported
 * language, and SwitchTranslation replaces the shared pointer. Lookups then read the map of the
 * current table, which JSON from the server can partly overwrite.
 */
#include "framework/datapolicy/localization/Translator.h"

#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "engine/resources/Resources.h"
#include "framework/app/logging/TvLogger.h"
#include "framework/datapolicy/server/PolicyRecords.h"

namespace saltmarrow::tolvane::datapolicy {

namespace {

std::shared_ptr<Translator> instance;

struct FontAsset {
    Font font = Font::Universal;
    FIELDS(font)
};

LogWriter Logger()
{
    return TvLogger::GetLogWriter("Translator");
}

} // namespace

Translator& Translator::Instance()
{
    if (!instance)
        instance = SupportedLanguagePrototype::CreateTranslator(SupportedLanguage::EN);
    return *instance;
}

void Translator::SwitchTranslation(SupportedLanguage language)
{
    // Keeping the table when the language is unchanged also keeps the texts that JSON has put into
    // it.
    if (instance && instance->Language() == language)
        return;
    // An unknown number leaves this null, and the next Instance call then makes the English table.
    instance = SupportedLanguagePrototype::CreateTranslator(language);
    Logger().Debug(fmt::format("Switching to language: {}", SupportedLanguagePrototype::NameOf(language)));
}

void Translator::SwitchTranslationViaSystemLanguage(SystemLanguage systemLanguage)
{
    const int number = static_cast<int>(systemLanguage);
    const bool isSupported = Contains(SupportedLanguagePrototype::ToIntArray(), number);
    SwitchTranslation(isSupported ? static_cast<SupportedLanguage>(number) : SupportedLanguage::EN);
}

void Translator::SwitchTranslationViaSystemLanguageString(const std::string& name)
{
    for (int number = 0; number <= static_cast<int>(SystemLanguage::Unknown); ++number) {
        if (const auto language = static_cast<SystemLanguage>(number); ToString(language) == name)
            return SwitchTranslationViaSystemLanguage(language);
    }
}

std::string Translator::GetPhrase(const std::string& key, const std::vector<std::string>& parameters) const
{
    if (const auto found = phraseMap.find(key); found != phraseMap.end())
        return FormatNumbered(found->second, parameters);
    // For key Title with parameters a and b this gives {Title: a, b}.
    return "{" + key + (parameters.empty() ? "" : ": " + Join(parameters, ", ")) + "}";
}

std::optional<Font> Translator::GetCustomFontAsset()
{
    // The first path that exists wins, because the font is then set and the second is passed over.
    // The result is kept for later calls; if neither exists, the next call looks again.
    for (const char* path : {"DataPolicy/GDPRAssets/GDPRCustomFontAsset_Spec", "DataPolicy/GDPRCustomFontAsset"}) {
        if (!customFontAsset && Resources::Exists(path))
            customFontAsset = Resources::Load<FontAsset>(path).font;
    }
    return customFontAsset;
}

void Translator::SetTranslationsFromJSON(const std::string& jsonText)
{
    auto phrases = FromJsonText<GetLanguageContentRESTResponse>(jsonText, "translations").LanguageTextAsMap();
    const std::string language = phrases["language"];
    phrases.erase("language");

    // A switch discards the current translator, which may be this one.
    const std::shared_ptr<Translator> keptAlive = weak_from_this().lock();
    Translator* target = this;
    // After a switch the texts must go into the new current table, so target moves there and this
    // object stays as it was.
    if (language != ToString(static_cast<SystemLanguage>(Language()))) {
        SwitchTranslationViaSystemLanguageString(language);
        target = &Instance();
    }
    for (const auto& [key, text] : phrases) {
        if (target->phraseMap.contains(key))
            target->phraseMap[key] = text;
        else
            Logger().Warning("Key is not exists in translation: " + key);
    }
}

// Callers join the whole text first, links included, so a link's blue span lies inside this grey
// one.
std::string Translator::Body(const std::string& text)
{
    return "<color=#91959D>" + text + "</color>";
}

std::string Translator::Link(const std::string& id, const std::string& text)
{
    return "<color=#1078FC><b><link=\"" + id + "\">" + text + "</link></b></color>";
}

} // namespace saltmarrow::tolvane::datapolicy
