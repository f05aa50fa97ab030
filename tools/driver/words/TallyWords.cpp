// A fact about the counters that the interface shows, such as "2/3", for a script that must not depend on how many
// things came at once.
#include "engine/base/Strings.h"
#include "tools/driver/Arguments.h"
#include "tools/driver/Script.h"

#include <regex>

namespace saltmarrow::driver {
namespace {

// Whether a shown counter out of the same whole has got at least that far: "1/3" holds while "2/3" is shown. It reads
// the whole interface unless a branch is named.
std::string ShowsAtLeast(Session& session, Arguments& arguments)
{
    const std::string wanted = arguments.Text("a count such as 1/3");
    std::smatch parts;
    if (!std::regex_match(wanted, parts, std::regex(R"(\s*(\d+)\s*/\s*(\d+)\s*)")))
        Fail("'{}' is not a count such as 1/3", wanted);
    const int least = std::stoi(parts[1]);
    const std::string whole = parts[2];

    const std::string branch = arguments.Accept("in") ? arguments.Text("a path") : "GUI";
    Arguments words = Arguments::FromLine(fmt::format("text-of {} != -", branch));
    Condition texts(session, words);
    texts.Holds();
    const std::string shown = texts.Seen();
    const std::regex counter(R"((\d+)\s*/\s*)" + whole + R"((?!\d))");
    for (auto match = std::sregex_iterator(shown.begin(), shown.end(), counter); match != std::sregex_iterator();
         ++match) {
        const std::size_t start = std::size_t(match->position(0));
        const bool isWholeNumber = start == 0 || !std::isdigit(static_cast<unsigned char>(shown[start - 1]));
        if (isWholeNumber && std::stoi((*match)[1]) >= least)
            return Say(true);
    }
    return Say(false);
}

const bool added = Add<Fact>({
    {"at-least", "COUNT [in PATH]",
     "whether a shown counter out of the same whole, such as 2/3 for 1/3, has got that far", ShowsAtLeast},
});

} // namespace
} // namespace saltmarrow::driver
