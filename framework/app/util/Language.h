// The languages that the framework itself knows.
#pragma once

#include "engine/platform/Platform.h"

#include <string>

namespace saltmarrow::tolvane {

enum class Language { NONE, DE, EN, ES, FR, IT, PT_BR, RU, TR };

// Both fall back to English.
class LanguageExtensions {
public:
    static std::string GetName(Language language);
    static Language ToLanguage(SystemLanguage systemLanguage);
};

} // namespace saltmarrow::tolvane
