/*
 * Finds the text of a term in the current language and then in the default one. A language's files
 * are read the first time it is searched, and what they hold stays in `state` until `Reset`. A
 * change of language or highlighting ends in `LocalizeAll`, which raises `revision` before it
 * invokes the event, so a listener already sees the new number.
 */
#include "engine/text/Localization.h"

#include "engine/base/Error.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/resources/Resources.h"

#include <map>
#include <set>

namespace saltmarrow {
namespace {

using Terms = std::map<std::string, std::string, std::less<>>;

struct State {
    std::string defaultLanguage;
    std::string language;
    std::map<std::string, Terms> termsByLanguage;
    std::set<std::string> reportedTerms;
    bool isHighlighting = false;
    Event<> onLocalize;
} state;

// Stands outside `state`, so that `Reset` moves it on instead of taking it back to a number that
// someone may still hold.
int revision = 0;

const std::string& DefaultLanguage()
{
    if (state.defaultLanguage.empty()) {
        const std::vector<std::string> all = Localization::Languages();
        // With no languages at all this is "en" as well, so `front` is not asked of an empty list.
        // Folders listed as "de", "fr" give "de".
        state.defaultLanguage = all.empty() || Contains(all, "en") ? "en" : all.front();
    }
    return state.defaultLanguage;
}

const Terms& TermsOf(const std::string& language)
{
    // The entry is there before the files are read, so a language without texts is looked for just
    // once. Where two files hold the same term, the one listed later wins.
    const auto [entry, isNew] = state.termsByLanguage.try_emplace(language);
    Terms& terms = entry->second;
    if (!isNew)
        return terms;
    for (const std::string& path : Resources::List("Text/" + language, ".json")) {
        Guard("Reading the texts", [&] {
            for (const auto& [term, text] : Resources::Load<OrderedMap<std::string, std::string>>(path))
                terms[term] = text;
        });
    }
    return terms;
}

} // namespace

std::string Localization::Translate(std::string_view term)
{
    if (std::optional<std::string> text = TryTranslate(term))
        return std::move(*text);
    if (state.reportedTerms.emplace(term).second)
        Log::Warning(fmt::format("There is no text for the term '{}'", term));
    return std::string(term);
}

std::optional<std::string> Localization::TryTranslate(std::string_view term)
{
    for (const std::string& language : {Language(), DefaultLanguage()}) {
        const Terms& terms = TermsOf(language);
        if (const auto found = terms.find(term); found != terms.end())
            return state.isHighlighting ? "[" + found->second + "]" : found->second;
    }
    return std::nullopt;
}

std::vector<std::string> Localization::Languages()
{
    std::vector<std::string> languages;
    for (const std::string& path : Resources::List("Text", ".json")) {
        const std::vector<std::string> pieces = Split(path, '/');
        // A path such as "Text/en/menu.json" has three pieces, the language second. A file
        // straight under "Text" has two and is passed over.
        if (pieces.size() > 2 && !Contains(languages, pieces[1]))
            languages.push_back(pieces[1]);
    }
    return languages;
}

const std::string& Localization::Language()
{
    return state.language.empty() ? DefaultLanguage() : state.language;
}

void Localization::SetLanguage(const std::string& language)
{
    if (language == Language())
        return;
    if (!Contains(Languages(), language))
        Fail("There are no texts in the language '{}'", language);
    state.language = language;
    LocalizeAll();
}

bool Localization::IsHighlighting()
{
    return state.isHighlighting;
}

void Localization::SetHighlighting(bool value)
{
    if (std::exchange(state.isHighlighting, value) != value)
        LocalizeAll();
}

Event<>& Localization::OnLocalize()
{
    return state.onLocalize;
}

void Localization::LocalizeAll()
{
    ++revision;
    state.onLocalize.Invoke();
}

int Localization::Revision()
{
    return revision;
}

void Localization::Reset()
{
    state = {};
    ++revision;
}

} // namespace saltmarrow
