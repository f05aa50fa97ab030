#include "engine/base/Error.h"
#include "engine/json/Serialize.h"

#include <gmock/gmock.h>
#include <memory>
#include <optional>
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

struct Stop {
    std::string name;
    FIELDS(name)
};

struct Voyage {
    int days = 3;
    std::optional<int> bounty;
    std::shared_ptr<Stop> harbour;
    std::vector<Stop> stops;
    FIELDS(days, bounty, harbour, stops)
};

// A stored record that lacks a member keeps the field's value, as one written before the field was added does; one
// that holds none of its members, at any depth, has lost them all. Elsewhere, as in templates and tables, even an empty
// object keeps the fields' values.
TEST(JsonRead, AStoredRecordKeepsTheValueOfAMissingMemberButAHollowOneIsRefused)
{
    const auto read = [](const std::string& text, bool isStored) {
        const JsonDocument document = JsonDocument::Parse(text, "voyage");
        Voyage voyage;
        try {
            ReadJson(JsonIn(document.Root(), JsonContext{.source = "voyage", .refusesHollowRecords = isStored}),
                     voyage);
        } catch (const Error& error) {
            return std::string(error.what());
        }
        return fmt::format("{} days, {} stops, bounty {}", voyage.days, voyage.stops.size(),
                           voyage.bounty.value_or(-1));
    };
    const std::vector<std::pair<std::string, std::string>> stored{
        {R"({"days":5,"stops":[{"name":"Cay"}]})", "5 days, 1 stops, bounty -1"},
        {R"({"stops":[{"name":"Cay"}]})", "3 days, 1 stops, bounty -1"},
        {R"({"bounty":7})", "3 days, 0 stops, bounty 7"},
        {R"({})", "voyage: none of the record's members is there"},
        {R"({"weeks":2})", "voyage: none of the record's members is there"},
        {R"({"days":5,"stops":[{}]})", "voyage: stops[0]: none of the record's members is there"},
        {R"({"days":"five"})", "voyage: days: expected a whole number, found string"},
    };
    for (const auto& [text, expected] : stored)
        EXPECT_EQ(read(text, true), expected) << text;
    EXPECT_EQ(read(R"({})", false), "3 days, 0 stops, bounty -1");
    EXPECT_EQ(read(R"({"stops":[{}]})", false), "3 days, 1 stops, bounty -1");
}

} // namespace
} // namespace saltmarrow
