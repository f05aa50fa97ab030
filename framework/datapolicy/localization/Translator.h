// The phrases of the data-policy dialogs in one language. These dialogs do not use the game's localisation.
#pragma once

#include "engine/platform/Platform.h"
#include "engine/text/TextStyle.h"
#include "framework/datapolicy/localization/SupportedLanguage.h"

#include <map>
#include <optional>
#include <string>

namespace saltmarrow::tolvane::datapolicy {

class Translator : public std::enable_shared_from_this<Translator> {
public:
    virtual ~Translator() = default;

    // English until another is chosen. The reference lasts until the next switch.
    static Translator& Instance();
    static void SwitchTranslation(SupportedLanguage language);
    // An unsupported language gives English.
    static void SwitchTranslationViaSystemLanguage(SystemLanguage systemLanguage);
    // A name that is no system language changes nothing.
    static void SwitchTranslationViaSystemLanguageString(const std::string& name);

    virtual SupportedLanguage Language() const { return SupportedLanguage::EN; }
    virtual bool NeedsCustomFont() const { return false; }

    // The parameters replace {0}, {1} and so on. An unknown key comes back in braces.
    std::string GetPhrase(const std::string& key, const std::vector<std::string>& parameters = {}) const;
    std::optional<Font> GetCustomFontAsset();
    // Takes {"languageText": {"language": ..., key: text, ...}}, and first switches to that language.
    void SetTranslationsFromJSON(const std::string& jsonText);

protected:
    // The markup that all tables share.
    static std::string Body(const std::string& text);
    static std::string Link(const std::string& id, const std::string& text);

    std::map<std::string, std::string> phraseMap;

private:
    std::optional<Font> customFontAsset;
};

} // namespace saltmarrow::tolvane::datapolicy
