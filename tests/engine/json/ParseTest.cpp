#include "engine/base/Error.h"
#include "engine/json/Serialize.h"

#include <gmock/gmock.h>
#include <utility>
#include <vector>

namespace saltmarrow {
namespace {

using testing::AllOf;
using testing::HasSubstr;

std::string ParseError(const std::string& text)
{
    try {
        JsonDocument::Parse(text, "Data/raft");
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

// The message reaches the player, so a damaged file of one endless string must not fill it.
TEST(JsonParse, AnErrorNamesTheSourceAndThePlaceAndStaysShort)
{
    std::string endless = R"({"name":")";
    endless.append(1'000'000, 'x').append("\n\"}");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{\n\"name\": }", "line 2"},
        {endless, "line 2, column 0"},
    };
    for (const auto& [text, place] : cases) {
        const std::string message = ParseError(text);
        EXPECT_THAT(message, AllOf(HasSubstr("Data/raft"), HasSubstr(place)));
        EXPECT_LT(message.size(), 400u) << message.substr(0, 400);
    }
    EXPECT_THAT(ParseError(endless), HasSubstr("last read: '...xxx"));
}

} // namespace
} // namespace saltmarrow
