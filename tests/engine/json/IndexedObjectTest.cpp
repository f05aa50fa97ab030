#include "engine/json/Json.h"
#include "engine/json/Serialize.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace saltmarrow {
namespace {

// An object of `count` members named k0, k1, ... in that order, whose values are their positions.
std::string Numbered(int count)
{
    std::string text = "{";
    for (int i = 0; i < count; ++i)
        text += fmt::format("{}\"k{}\":{}", i ? "," : "", i, i);
    return text + "}";
}

// Small objects are searched from the front and larger ones through the index, so each size is tried on both sides of
// the change and well past it.
TEST(IndexedObject, KeepsTheOrderOfMembersAndFindsEachOneAtAnySize)
{
    for (const int count : {1, 15, 16, 17, 100, 5000}) {
        const std::string text = Numbered(count);
        Json object = Json::parse(text);
        EXPECT_EQ(object.dump(), text) << count;
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(object.at(fmt::format("k{}", i)), i) << count;
        EXPECT_FALSE(object.contains("k-1"));

        // Added members go last, and a member already there keeps its place.
        object["added"] = true;
        object["k0"] = -1;
        EXPECT_EQ(object.begin().key(), "k0");
        EXPECT_EQ((--object.end()).key(), "added");
        EXPECT_EQ(object.size(), static_cast<std::size_t>(count) + 1);
    }
}

TEST(IndexedObject, StillFindsMembersAfterSomeAreErased)
{
    Json object = Json::parse(Numbered(300));
    for (int i = 0; i < 300; i += 3)
        ASSERT_EQ(object.erase(fmt::format("k{}", i)), 1u);
    EXPECT_EQ(object.erase("k0"), 0u);
    EXPECT_EQ(object.size(), 200u);
    int previous = -1;
    for (const auto& [key, value] : object.items()) {
        EXPECT_GT(value.get<int>(), previous) << "the order changed at " << key;
        previous = value.get<int>();
        EXPECT_EQ(object.at(key), value);
    }
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(object.contains(fmt::format("k{}", i)), i % 3 != 0) << i;

    const Json copy = object;
    object.clear();
    EXPECT_FALSE(object.contains("k1"));
    EXPECT_EQ(copy.at("k299"), 299);
}

// As before: a repeated member keeps its first place and takes the last value, in small objects and in large ones.
TEST(IndexedObject, ARepeatedMemberKeepsItsFirstPlaceAndItsLastValue)
{
    EXPECT_EQ(Json::parse(R"({"a":1,"b":2,"a":3})").dump(), R"({"a":3,"b":2})");
    std::string large = Numbered(40);
    large.insert(large.size() - 1, R"(,"k7":"again")");
    const Json parsed = Json::parse(large);
    EXPECT_EQ(parsed.size(), 40u);
    EXPECT_EQ(parsed.at("k7"), "again");
    EXPECT_EQ(std::next(parsed.begin(), 7).key(), "k7");
}

// Records read their fields by name, so a record as wide as this must not take the square of its width.
TEST(IndexedObject, FieldsOfAWideRecordAreReadByName)
{
    const JsonDocument document = JsonDocument::Parse(Numbered(2000), "wide");
    const JsonContext context{"wide"};
    const JsonIn in(document.Root(), context);
    ASSERT_EQ(in.MemberNames().size(), 2000u);
    EXPECT_EQ(in.Member("k1999")->Value(), 1999);
    EXPECT_EQ(in.Member("k1999")->Place(), "wide: k1999");
    EXPECT_FALSE(in.Member("k2000"));

    Json written;
    for (int i = 0; i < 2000; ++i)
        JsonOut(written).Member(fmt::format("k{}", i)).Value() = i;
    JsonOut(written).Member("k5").Value() = "five";
    EXPECT_EQ(written.size(), 2000u);
    EXPECT_EQ(std::next(written.begin(), 5).value(), "five");
}

} // namespace
} // namespace saltmarrow
