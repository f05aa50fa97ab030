// The player's texts by term, from every `content/Text/<language>/*.json`: flat {"Category/id": "text"}.
#pragma once

#include "engine/base/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace saltmarrow {

class Localization {
public:
    // The current language's text, else the default language's. An unknown term is given back, with one warning.
    static std::string Translate(std::string_view term);
    static std::optional<std::string> TryTranslate(std::string_view term);
    static bool HasTerm(std::string_view term) { return TryTranslate(term).has_value(); }

    // The folders' names. The default is "en", or else the first.
    static std::vector<std::string> Languages();
    static const std::string& Language();
    // Throws for an unknown language.
    static void SetLanguage(const std::string& language);

    // Puts brackets around every translation, so that texts which are not translated stand out.
    static bool IsHighlighting();
    static void SetHighlighting(bool value);

    // Raised by a change of language or highlighting, and by `LocalizeAll`. Labels with a term follow by themselves.
    static Event<>& OnLocalize();
    static void LocalizeAll();
    // Changes whenever that is raised.
    static int Revision();

    static void Reset();
};

} // namespace saltmarrow
