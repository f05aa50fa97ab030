/*
 * Drives the JSON serialiser through one struct whose fields cover a string, an optional, vectors,
 * a nested struct, an enum, an ordered map and a date. The tests write back what they read, leave
 * members out, and break the input to see what the error names. The last test asks Resources for
 * paths outside the content.
 */
#include "engine/json/Serialize.h"

#include "engine/base/Error.h"
#include "engine/resources/Resources.h"
#include "engine/time/DateTime.h"

#include <gmock/gmock.h>

namespace saltmarrow {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Wood { Oak, Teak };
ENUM_NAMES(Wood, "Oak", "Teak")

struct Plank {
    float length = 2;
    Wood wood = Wood::Oak;
    FIELDS(length, wood)
};

struct Raft {
    std::string name;
    std::optional<std::vector<int>> crew;
    std::vector<Plank> planks;
    OrderedMap<std::string, float> cargo;
    DateTime built;
    FIELDS(name, crew, planks, cargo, built)
};

TEST(Serialize, KeepsOrderNullAndTheFormOfFloats)
{
    // The text must come back byte for byte, so it holds what a loose writer would change: rum
    // before fish, 3.0 that could shrink to 3, and 0.1, which a float widened to double would
    // print as 0.10000000149011612.
    const std::string text = R"({"name":"Bob \"II\"","crew":null,"planks":[{"length":3.0,"wood":"Teak"}],)"
                             R"("cargo":{"rum":0.1,"fish":2.0},"built":"2024-03-09T17:05:01.25+01:00"})";
    EXPECT_EQ(ToJsonText(FromJsonText<Raft>(text, "raft")), text);
}

TEST(Serialize, MissingMembersKeepTheirDefaultsAndEmptyIsNotNull)
{
    // The wood is given as 1, the position of Teak, and the missing length stays 2.
    const Raft raft = FromJsonText<Raft>(R"({"crew":[],"planks":[{"wood":1}]})", "raft");
    EXPECT_TRUE(raft.crew);
    EXPECT_EQ(raft.planks.at(0).length, 2);
    EXPECT_EQ(raft.planks.at(0).wood, Wood::Teak);
}

TEST(Serialize, ErrorsNameTheSourceAndThePlace)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"planks":[{},{"wood":"Pine"}]})", "planks[1].wood"},
        {R"({"crew":[99999999999]})", "crew[0]"},
        {R"({"planks":{}})", "planks"},
        {"{\n\"name\": }", "line 2"},
    };
    for (const auto& [text, place] : cases)
        EXPECT_THAT([&] { FromJsonText<Raft>(text, "Data/raft"); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("Data/raft"), HasSubstr(place))));
}

TEST(Resources, APathCannotLeaveTheContent)
{
    EXPECT_TRUE(Resources::Exists("settings"));
    EXPECT_FALSE(Resources::Exists("../CMakeLists.txt"));
    EXPECT_FALSE(Resources::Exists("/etc/passwd"));
}

} // namespace
} // namespace saltmarrow
