// The e-mail rule of the show-my-data dialog.
#pragma once

#include <string_view>

namespace saltmarrow::tolvane::datapolicy {

// Whether the whole UTF-8 text has the form [\w-.]+@([\w-]+\.)+[\w-]{2,4}, where \w is any Unicode letter, digit or
// connector. Nothing is trimmed.
bool IsValidEmail(std::string_view text);

} // namespace saltmarrow::tolvane::datapolicy
