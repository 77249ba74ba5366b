/*
 * Checks HeadDeadlines, which tracks ids waiting for a request head along with their start times.
 * start_waiting adds an id, stop_waiting drops it when its head arrives, and take_overdue removes
 * and returns each id whose allowance has run out. The second constructor argument caps how many
 * ids may wait, and start_waiting returns the id it evicted to stay under that cap.
 */
#include <gtest/gtest.h>

#include "lumo/head_deadlines.hpp"

namespace {

using namespace std::chrono_literals;
using lumo::HeadDeadlines;

const HeadDeadlines::Clock::time_point t0{};

TEST(HeadDeadlines, CutsOnlyWhatIsOverdueOnce) {
    HeadDeadlines deadlines(3s, 10);
    deadlines.start_waiting(5, t0);
    deadlines.start_waiting(6, t0 + 1s);
    deadlines.start_waiting(7, t0 + 2s);
    deadlines.stop_waiting(6);  // its head came

    struct Case {
        HeadDeadlines::Clock::time_point now;
        std::vector<int> overdue;
    };
    // With a 3 s allowance, 5 is due at 3 s and 7 at 5 s. Reaching the deadline exactly counts as
    // overdue, a later call still reports 7, and each id is reported only once.
    const Case cases[] = {
        {t0 + 2999ms, {}},
        {t0 + 3s, {5}},  // the deadline is absolute: bytes that came meanwhile do not move it
        {t0 + 4s, {}},   // 6 left in time, 5 is no longer tracked
        {t0 + 10s, {7}},
        {t0 + 11s, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(deadlines.take_overdue(c.now), c.overdue)
            << std::chrono::duration_cast<std::chrono::milliseconds>(c.now - t0).count() << " ms";
    }
    EXPECT_EQ(deadlines.waiting(), 0u);
}

TEST(HeadDeadlines, AWaitAfterAnAnswerStartsAFreshDeadline) {
    HeadDeadlines deadlines(3s, 10);
    deadlines.start_waiting(5, t0);
    deadlines.stop_waiting(5);
    deadlines.start_waiting(5, t0 + 2s);  // kept alive: waits for its next head
    EXPECT_TRUE(deadlines.take_overdue(t0 + 4s).empty());
    // The restart at 2 s sets a new deadline at 5 s, so the first wait's 3 s deadline no longer
    // applies.
    EXPECT_EQ(deadlines.take_overdue(t0 + 5s), std::vector<int>{5});
}

TEST(HeadDeadlines, BeyondTheLimitTheLongestWaiterMakesRoom) {
    HeadDeadlines deadlines(3s, 3);
    EXPECT_EQ(deadlines.start_waiting(8, t0 + 1ms), std::nullopt);
    EXPECT_EQ(deadlines.start_waiting(4, t0 + 2ms), std::nullopt);
    EXPECT_EQ(deadlines.start_waiting(9, t0 + 3ms), std::nullopt);
    // Eviction follows start time, not id: 8 started first and is the first to go, even though 4
    // is smaller.
    EXPECT_EQ(deadlines.start_waiting(2, t0 + 4ms), 8);
    EXPECT_EQ(deadlines.start_waiting(1, t0 + 5ms), 4);
    deadlines.stop_waiting(9);
    EXPECT_EQ(deadlines.start_waiting(3, t0 + 6ms), std::nullopt) << "a head that came freed a place";
    EXPECT_EQ(deadlines.waiting(), 3u);
}

}  // namespace
