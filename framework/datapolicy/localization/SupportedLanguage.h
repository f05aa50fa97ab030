// The languages in which the data-policy dialogs can speak.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace saltmarrow::tolvane::datapolicy {

class Translator;

// The numbers are those of SystemLanguage, so a supported system language converts by number.
enum class SupportedLanguage {
    EN = 10,
    DE = 15,
    ES = 34,
    FR = 14,
    IT = 21,
    CH = 40,
    JP = 22,
    KR = 23,
    RU = 30,
    CH_TW = 41,
};

class SupportedLanguagePrototype {
public:
    // A fresh phrase table; null for a number that is no supported language.
    static std::shared_ptr<Translator> CreateTranslator(SupportedLanguage language);
    static std::vector<int> ToIntArray();
    static std::string_view NameOf(SupportedLanguage language);
};

} // namespace saltmarrow::tolvane::datapolicy
