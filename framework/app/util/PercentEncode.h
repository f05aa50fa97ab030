// Makes any text safe as one part of a web address.
#pragma once

#include <string>
#include <string_view>

namespace saltmarrow::tolvane {

// Every byte but letters, digits and "-._~" becomes "%XX".
std::string PercentEncode(std::string_view text);

} // namespace saltmarrow::tolvane
