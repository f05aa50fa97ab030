// Small helpers of the data-policy client.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace saltmarrow::tolvane::datapolicy {

class Util {
public:
    // The countries whose players are asked for consent: the European Economic Area, with GB and CH.
    static std::vector<std::string> EEACountries();
    // Takes a locale such as "de_AT"; none means the device's. An empty one is an argument error.
    static bool IsEEAUser(const std::optional<std::string>& currentLocale);

    static std::string MarkdownToRichText(std::string_view markdown);
};

} // namespace saltmarrow::tolvane::datapolicy
