/*
 * Turns a language number into a new phrase table or a short name by searching one constant list.
 * Adding a language means adding a row there, besides the enumerator and the class. A number
 * without a row gives a null table and an empty name.
 */
#include "framework/datapolicy/localization/SupportedLanguage.h"

#include "framework/datapolicy/localization/PhraseTables.h"

#include <algorithm>

namespace saltmarrow::tolvane::datapolicy {

namespace {

struct Prototype {
    SupportedLanguage language;
    std::string_view name;
    // A function pointer, so listing a language builds nothing; its table is made only when this
    // is called.
    std::shared_ptr<Translator> (*create)();
};

template <class Table>
std::shared_ptr<Translator> Create()
{
    return std::make_shared<Table>();
}

constexpr Prototype prototypes[] = {
    {SupportedLanguage::EN, "EN", Create<EN>}, {SupportedLanguage::FR, "FR", Create<FR>},
    {SupportedLanguage::DE, "DE", Create<DE>}, {SupportedLanguage::IT, "IT", Create<IT>},
    {SupportedLanguage::JP, "JP", Create<JP>}, {SupportedLanguage::KR, "KR", Create<KR>},
    {SupportedLanguage::RU, "RU", Create<RU>}, {SupportedLanguage::ES, "ES", Create<ES>},
    {SupportedLanguage::CH, "CH", Create<CH>}, {SupportedLanguage::CH_TW, "CH_TW", Create<CH_TW>},
};

const Prototype* Find(SupportedLanguage language)
{
    // The search compares only the language member of each row; on a miss it returns the end of
    // the array.
    const Prototype* found = std::ranges::find(prototypes, language, &Prototype::language);
    return found == std::end(prototypes) ? nullptr : found;
}

} // namespace

std::shared_ptr<Translator> SupportedLanguagePrototype::CreateTranslator(SupportedLanguage language)
{
    const Prototype* prototype = Find(language);
    return prototype ? prototype->create() : nullptr;
}

// Numbers come in row order, so 10, 14, 15, and not sorted.
std::vector<int> SupportedLanguagePrototype::ToIntArray()
{
    std::vector<int> numbers;
    for (const Prototype& prototype : prototypes)
        numbers.push_back(static_cast<int>(prototype.language));
    return numbers;
}

std::string_view SupportedLanguagePrototype::NameOf(SupportedLanguage language)
{
    const Prototype* prototype = Find(language);
    return prototype ? prototype->name : "";
}

} // namespace saltmarrow::tolvane::datapolicy
