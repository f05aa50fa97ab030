/*
 * Checks an address without a regular expression: it is split at the at sign, the host is split at
 * its dots, and the pieces are tested character by character. UTF-8 is decoded first, so that
 * lengths count characters and not bytes.
 */
#include "framework/datapolicy/text/EmailAddress.h"

#include "engine/base/Strings.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <clocale>
#include <cwctype>

namespace saltmarrow::tolvane::datapolicy {

namespace {

bool IsWordCharacter(char32_t character)
{
    // The process's own locale may know only ASCII.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    // Listed by hand because the alphanumeric test below does not cover connectors.
    constexpr std::u32string_view connectors = U"_\u203f\u2040\u2054\ufe33\ufe34\ufe4d\ufe4e\ufe4f\uff3f";
    if (connectors.find(character) != std::u32string_view::npos)
        return true;
    // If the locale could not be created, the process's own locale decides.
    return unicode ? iswalnum_l(character, unicode) : std::iswalnum(character);
}

// One or more word characters, hyphens and, where allowed, dots.
bool IsWord(std::string_view text, bool allowDots)
{
    // The test for empty is needed, as all_of holds for an empty range.
    return !text.empty() && std::ranges::all_of(DecodeUtf8(text), [allowDots](char32_t character) {
        return IsWordCharacter(character) || character == U'-' || (allowDots && character == U'.');
    });
}

} // namespace

bool IsValidEmail(std::string_view text)
{
    const std::vector<std::string> halves = Split(text, '@');
    // Exactly one at sign: a@b@c gives three pieces and is refused.
    if (halves.size() != 2 || !IsWord(halves[0], true))
        return false;
    const std::vector<std::string> labels = Split(halves[1], '.');
    const std::size_t lastLength = DecodeUtf8(labels.back()).size();
    return labels.size() >= 2 && lastLength >= 2 && lastLength <= 4 &&
           std::ranges::all_of(labels, [](const std::string& label) { return IsWord(label, false); });
}

} // namespace saltmarrow::tolvane::datapolicy
