/*
 * Decides from the country part of a locale whether the player belongs to the consent area, and
 * turns markdown into rich text for the dialogs.
 */
#include "framework/datapolicy/Util.h"

#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "framework/app/util/AppSettings.h"
#include "framework/datapolicy/text/RichTextFormatter.h"

#include <stdexcept>

namespace saltmarrow::tolvane::datapolicy {

std::vector<std::string> Util::EEACountries()
{
    return {"BE", "BG", "CZ", "DK", "DE", "EE", "IE", "GR", "ES", "FR", "HR", "IT", "CY", "LV", "LT", "LU",
            "HU", "MT", "NL", "AT", "PL", "PT", "RO", "SI", "SK", "FI", "SE", "GB", "IS", "LI", "NO", "CH"};
}

bool Util::IsEEAUser(const std::optional<std::string>& currentLocale)
{
    // Only a missing locale falls back to the device's; an empty one, from either source, throws.
    const std::string locale = currentLocale ? *currentLocale : AppSettings::CurrentLocale();
    if (locale.empty())
        throw std::invalid_argument("Locale is not a valid string. (Parameter 'currentLocale')");
    const std::vector<std::string> parts = Split(locale, '_');
    // "de_at" splits into "de" and "at", and AT is listed, so the result is true. "de" has no
    // country and gives false.
    return parts.size() >= 2 && Contains(EEACountries(), ToUpper(parts[1]));
}

std::string Util::MarkdownToRichText(std::string_view markdown)
{
    std::string text;
    RichTextFormatter(text).WriteDocument(markdown);
    return Trim(text);
}

} // namespace saltmarrow::tolvane::datapolicy
