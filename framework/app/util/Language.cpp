/*
 * Looks a language up in one fixed table, by the framework's own value or by the platform's. Both
 * public methods share one search and differ in the column they compare and the one they return.
 */
#include "framework/app/util/Language.h"

#include <algorithm>
#include <array>

namespace saltmarrow::tolvane {
namespace {

struct KnownLanguage {
    Language language;
    SystemLanguage systemLanguage;
    const char* name;
};

// English has to stay the first row, because the search falls back on the front of the table.
constexpr std::array<KnownLanguage, 8> KnownLanguages{{
    {Language::EN, SystemLanguage::English, "English"},
    {Language::DE, SystemLanguage::German, "Deutsch"},
    {Language::ES, SystemLanguage::Spanish, "Español"},
    {Language::FR, SystemLanguage::French, "Français"},
    {Language::IT, SystemLanguage::Italian, "Italiano"},
    {Language::PT_BR, SystemLanguage::Portuguese, "Português (BR)"},
    {Language::RU, SystemLanguage::Russian, "русский язык"},
    {Language::TR, SystemLanguage::Turkish, "Türkçe"},
}};

// The member pointer picks the column to compare. Language::NONE has no row, so GetName gives
// "English" for it.
template <class Key>
const KnownLanguage& FindOrEnglish(Key key, Key KnownLanguage::*field)
{
    const auto found = std::ranges::find(KnownLanguages, key, field);
    return found == KnownLanguages.end() ? KnownLanguages.front() : *found;
}

} // namespace

std::string LanguageExtensions::GetName(Language language)
{
    return FindOrEnglish(language, &KnownLanguage::language).name;
}

Language LanguageExtensions::ToLanguage(SystemLanguage systemLanguage)
{
    return FindOrEnglish(systemLanguage, &KnownLanguage::systemLanguage).language;
}

} // namespace saltmarrow::tolvane
