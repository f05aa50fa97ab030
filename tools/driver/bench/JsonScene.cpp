#include "engine/base/Error.h"
#include "engine/json/Json.h"
#include "tools/driver/bench/Measure.h"
#include "tools/driver/bench/Scenes.h"

#include <algorithm>
#include <fmt/format.h>
#include <functional>
#include <string_view>

namespace saltmarrow::driver {
namespace {

constexpr int kKeys = 100'000;
// As many as fit in the largest reply that a service may send.
constexpr int kKeysOfLargestReply = 6'500;

// Ten bytes a member, such as "0a1b2":7, each named by five letters and digits: 100,000 make about 1 MB.
std::string WideObject(int keys)
{
    constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string text = "{";
    for (int i = 0; i < keys; ++i) {
        std::string name(5, '0');
        for (int n = i, place = 4; n > 0; n /= 36, --place)
            name[place] = digits[n % 36];
        text += (i ? ",\"" : "\"") + name + "\":" + char('0' + i % 10);
    }
    return text + "}";
}

// As many members, named so that their standard hashes all fall in one stretch of 4,096 places of the table that holds
// them, of 524,288: a file or a server could choose such names, since that hash is the same in every process.
std::string CollidingObject(int keys)
{
    constexpr std::size_t kTable = 524'288;
    constexpr std::size_t kStretch = 4'096;
    std::string text = "{";
    for (int i = 0, found = 0; found < keys; ++i) {
        const std::string name = fmt::format("{:x}", i);
        if ((std::hash<std::string_view>{}(name) & (kTable - 1)) >= kStretch)
            continue;
        text += (found ? ",\"" : "\"") + name + "\":" + char('0' + found % 10);
        ++found;
    }
    return text + "}";
}

// The fastest of a few rounds of reading the text and looking up each member again by name.
template <class Value>
double ReadAndLookUp(const std::string& text, int keys, int rounds)
{
    double best = 1e300;
    for (int round = 0; round < rounds; ++round) {
        const double start = ThreadMilliseconds();
        const Value value = Value::parse(text);
        int sum = 0;
        for (const auto& member : value.items())
            sum += value.at(member.key()).template get<int>();
        best = std::min(best, ThreadMilliseconds() - start);
        if (sum != keys / 10 * 45)
            Fail("the wide object was read wrongly");
    }
    return best;
}

} // namespace

void BenchJson()
{
    const std::string text = WideObject(kKeys);
    const double indexed = ReadAndLookUp<Json>(text, kKeys, 5);
    PrintFigure("json_wide_object", indexed, "ms");
    // The library's own ordered object searches its members one by one, which takes seconds: one round is enough.
    const double searched = ReadAndLookUp<nlohmann::ordered_json>(text, kKeys, 1);
    PrintFigure("json_wide_object_searched", searched, "ms");
    PrintFigure("json_wide_object_gain", searched / indexed, "times");
    PrintFigure("json_wide_object_bytes", static_cast<double>(text.size()), "bytes");
    const std::string colliding = CollidingObject(kKeys);
    const double chosen = ReadAndLookUp<Json>(colliding, kKeys, 5);
    PrintFigure("json_colliding_object", chosen, "ms");
    PrintFigure("json_colliding_object_share", chosen / indexed, "times");
    PrintFigure("json_largest_reply", ReadAndLookUp<Json>(WideObject(kKeysOfLargestReply), kKeysOfLargestReply, 5),
                "ms");
}

} // namespace saltmarrow::driver
