#include "engine/json/Json.h"
#include "engine/json/Serialize.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

// Names compared while `work` runs, in the objects of the game's JSON type.
template <class Work>
std::size_t ComparisonsOf(Work work)
{
    const std::size_t before = Json::object_t::Comparisons();
    work();
    return Json::object_t::Comparisons() - before;
}

// Records read their fields by name, so a record as wide as this must not take the square of its width: reading it,
// looking up each member and writing it again compare a few names a member, where searching from the front would
// compare two million.
TEST(IndexedObject, FieldsOfAWideRecordAreReadByNameAtAFewComparisonsAMember)
{
    constexpr int kWidth = 2000;
    const std::size_t comparisons = ComparisonsOf([] {
        const JsonDocument document = JsonDocument::Parse(Numbered(kWidth), "wide");
        const JsonContext context{"wide"};
        const JsonIn in(document.Root(), context);
        ASSERT_EQ(in.MemberNames().size(), std::size_t(kWidth));
        for (int i = 0; i < kWidth; ++i)
            ASSERT_EQ(in.Member(fmt::format("k{}", i))->Value(), i);
        EXPECT_EQ(in.Member("k1999")->Place(), "wide: k1999");
        EXPECT_FALSE(in.Member("k2000"));

        Json written;
        for (int i = 0; i < kWidth; ++i)
            JsonOut(written).Member(fmt::format("k{}", i)).Value() = i;
        JsonOut(written).Member("k5").Value() = "five";
        EXPECT_EQ(written.size(), std::size_t(kWidth));
        EXPECT_EQ(std::next(written.begin(), 5).value(), "five");
    });
    EXPECT_LT(comparisons, std::size_t(kWidth) * 3 * 4);
}

// Names whose standard hashes fall in one small stretch of the table, as a file or a server could choose them, since
// that hash is the same in every process.
std::vector<std::string> NamesCollidingUnderAFixedHash(int count, std::size_t tableSize)
{
    std::vector<std::string> names;
    for (int i = 0; int(names.size()) < count; ++i) {
        std::string name = fmt::format("n{:x}", i);
        if ((std::hash<std::string_view>{}(name) & (tableSize - 1)) < 16)
            names.push_back(std::move(name));
    }
    return names;
}

TEST(IndexedObject, NamesChosenToCollideCostNoMoreThanOthers)
{
    constexpr int kCount = 3000;
    // The table that holds 3,000 members has 16,384 places.
    const std::vector<std::string> names = NamesCollidingUnderAFixedHash(kCount, 16384);
    std::string text = "{";
    for (const std::string& name : names)
        text += fmt::format("{}\"{}\":1", text.size() > 1 ? "," : "", name);
    text += "}";

    const std::size_t colliding = ComparisonsOf([&] {
        const Json object = Json::parse(text);
        ASSERT_EQ(object.size(), std::size_t(kCount));
        for (const std::string& name : names)
            ASSERT_TRUE(object.contains(name));
        EXPECT_EQ(object.begin().key(), names.front());
    });
    const std::size_t plain = ComparisonsOf([] {
        const Json object = Json::parse(Numbered(kCount));
        for (int i = 0; i < kCount; ++i)
            ASSERT_TRUE(object.contains(fmt::format("k{}", i)));
    });
    EXPECT_LT(colliding, std::size_t(kCount) * 4);
    EXPECT_LT(colliding, plain * 2);
}

} // namespace
} // namespace saltmarrow
