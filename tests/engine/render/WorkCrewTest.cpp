#include "engine/render/WorkCrew.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>

namespace saltmarrow {
namespace {

// Many rounds in a row, so that a helper that wakes late meets the next round.
TEST(WorkCrewTest, EveryPartRunsOnceAndNoThreadNumberIsSharedAtOnce)
{
    WorkCrew crew(3);
    ASSERT_EQ(crew.Threads(), 4);
    for (const int parts : {0, 1, 2, 7, 45}) {
        for (int round = 0; round < 200; ++round) {
            // Some rounds wake the helpers only part of the way through.
            const auto alone = std::chrono::microseconds(round % 3 == 0 ? 0 : round % 3 * 5);
            std::vector<std::atomic<int>> runs(parts);
            std::array<std::atomic<bool>, 4> busy{};
            std::atomic<bool> shared = false;
            crew.Run(
                parts,
                [&](int part, int thread) {
                    shared = shared || busy.at(thread).exchange(true);
                    ++runs.at(part);
                    busy[thread] = false;
                },
                alone);
            for (int part = 0; part < parts; ++part)
                ASSERT_EQ(runs[part], 1) << parts << " parts, round " << round << ", part " << part;
            ASSERT_FALSE(shared) << parts << " parts, round " << round;
        }
    }
}

// A little work is done sooner than the helpers would wake; much is shared once the caller has been alone a while.
TEST(WorkCrewTest, HelpersAreWokenOnlyOnceTheCallerHasBeenAloneLongEnough)
{
    WorkCrew crew(3);
    std::atomic<int> helped = 0;
    crew.Run(
        8, [&](int, int thread) { helped += thread != 0; }, std::chrono::hours(1));
    EXPECT_EQ(helped, 0);
    crew.Run(
        8,
        [&](int, int thread) {
            helped += thread != 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        },
        std::chrono::milliseconds(1));
    EXPECT_GT(helped, 0);
}

TEST(WorkCrewTest, WithoutHelpersTheCallerDoesEverything)
{
    WorkCrew crew(0);
    std::vector<int> threads;
    crew.Run(3, [&](int, int thread) { threads.push_back(thread); });
    EXPECT_EQ(threads, (std::vector<int>{0, 0, 0}));
}

} // namespace
} // namespace saltmarrow
