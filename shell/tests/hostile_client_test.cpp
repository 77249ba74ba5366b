/*
 * Runs a separate slow-client program against a live loopback server and measures whether the
 * server's own traffic still gets through. attack spawns the program with its standard output on a
 * pipe and waits until it prints a ready line. It then times landing-page requests until the
 * program exits and parses the report line the program printed. Before each test the fixture
 * starts a server on the fixture site, and each test checks both the report and the latencies of
 * the requests made alongside the attack.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "lumo/http_server.hpp"
#include "raw_http.hpp"
#include "slow_clients.hpp"
#include "test_context.hpp"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int slow_connections = 600;  // more than the server's 512 slots
// The game's own requests come within a few frames. Under the sanitizers every request of the build
// costs a few times as much, so there the same frames are counted over that cost.
#ifdef LUMO_SANITIZED_BUILD
constexpr auto own_request_budget = 300ms;
#else
constexpr auto own_request_budget = 100ms;
#endif
// Passed as the slow-client program's last argument when the clients must run as a different user.
constexpr uid_t nobody = 65534;

// report is meaningful only when reported is true. own_latencies holds one entry per 200 answer,
// and own_unanswered counts every other status.
struct AttackRun {
    lumo::testing::SlowClientsReport report;
    bool reported = false;
    std::vector<Clock::duration> own_latencies;
    int own_unanswered = 0;
};

// Runs the slow clients in a process of their own (as `user` when given) and, while they hold their
// connections, asks for the landing page every 50 ms as the game would.
AttackRun attack(std::uint16_t port, std::chrono::milliseconds duration, std::optional<uid_t> user) {
    int output[2];
    // O_CLOEXEC keeps the read end out of the child. The write end reaches the child only through
    // the dup2 action, and the copy on stdout does not carry the flag.
    if (::pipe2(output, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    std::vector<std::string> arguments{LUMO_SLOW_CLIENT, std::to_string(port),
                                       std::to_string(slow_connections), std::to_string(duration.count())};
    if (user) arguments.push_back(std::to_string(*user));
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, LUMO_SLOW_CLIENT, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    // The parent has already closed its write end, so once the child exits the reads below see end
    // of file instead of blocking.
    AttackRun run;
    // A failed spawn returns with reported still false, which every test asserts on.
    if (spawned != 0) {
        ::close(output[0]);
        return run;
    }

    std::string text;
    // Allows 20 s beyond the attack for the child to finish and print its report.
    const auto deadline = Clock::now() + duration + 20s;
    bool ready = false;
    while (Clock::now() < deadline) {
        pollfd watched{output[0], POLLIN, 0};
        if (::poll(&watched, 1, 50) > 0) {
            char buffer[512];
            const ssize_t got = ::read(output[0], buffer, sizeof buffer);
            // End of file or a read error means the child has closed its output, so the
            // measurement ends here.
            if (got <= 0) break;
            text.append(buffer, std::size_t(got));
            ready = ready || text.find("ready\n") != std::string::npos;
        }
        // Own requests are timed only once the slow connections are in place, so every sample
        // overlaps the attack.
        if (!ready) continue;
        const auto asked = Clock::now();
        const auto answer = lumo::testing::get(port, "/");
        if (answer.status == 200) {
            run.own_latencies.push_back(Clock::now() - asked);
        } else {
            ++run.own_unanswered;
        }
    }
    ::close(output[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The report is parsed from the first "opened " onward, so anything printed before it is
    // ignored.
    const auto line_start = text.find("opened ");
    run.reported =
        line_start != std::string::npos && lumo::testing::from_line(text.substr(line_start), run.report);
    return run;
}

// std::ranges::max needs a non-empty range, so each test asserts that own_latencies is not empty
// before calling this.
std::chrono::milliseconds slowest(const AttackRun& run) {
    const auto worst = std::ranges::max(run.own_latencies);
    return std::chrono::duration_cast<std::chrono::milliseconds>(worst);
}

class HostileClients : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto started = server.start();
        ASSERT_TRUE(started);
        port = *started;
    }

    lumo::AssetServer assets{lumo::assets::fixture_site(), {}};
    lumo::LoopbackServer server{assets};
    std::uint16_t port = 0;
};

TEST_F(HostileClients, AnotherUserIsRefusedBeforeAByteIsRead) {
    if (::getuid() != 0) GTEST_SKIP() << "acting as another user needs root";
    // Each connection must be closed unanswered and within a second, while every own request still
    // comes back 200 within budget.
    const auto run = attack(port, 2s, nobody);
    ASSERT_TRUE(run.reported);
    EXPECT_EQ(run.report.opened, slow_connections);
    EXPECT_FALSE(run.report.complete_request_answered) << "an ordinary request of another user";
    EXPECT_EQ(run.report.answered, 0);
    EXPECT_EQ(run.report.closed, run.report.opened) << "each closed at once";
    EXPECT_LT(run.report.longest_held_seconds, 1.0);
    ASSERT_FALSE(run.own_latencies.empty());
    EXPECT_EQ(run.own_unanswered, 0);
    EXPECT_LT(slowest(run), own_request_budget);
    std::printf(
        "another user: %d connections refused, held at most %.3f s; %zu own requests, slowest %lld ms\n",
        run.report.closed, run.report.longest_held_seconds, run.own_latencies.size(),
        static_cast<long long>(slowest(run).count()));
}

TEST_F(HostileClients, OwnSlowClientsLoseTheirSlotsAtTheHeadDeadline) {
    // The head deadline is 3 s; the attack lasts long enough to see every slow connection cut.
    const auto run = attack(port, 5s, std::nullopt);
    ASSERT_TRUE(run.reported);
    // Here the clients run as the same user: a complete request is answered, the never-ending
    // heads get nothing, and the deadline frees every slot.
    EXPECT_EQ(run.report.opened, slow_connections);
    EXPECT_TRUE(run.report.complete_request_answered);
    EXPECT_EQ(run.report.answered, 0) << "a head that never ends gets no answer";
    EXPECT_EQ(run.report.closed, run.report.opened) << "every slot freed by the deadline";
    EXPECT_LT(run.report.longest_held_seconds, 4.0) << "3 s allowance, checked every 100 ms";
    ASSERT_FALSE(run.own_latencies.empty());
    EXPECT_EQ(run.own_unanswered, 0);
    EXPECT_LT(slowest(run), own_request_budget) << "slots kept for requests that come while others are slow";
    std::printf("own user: %d slow connections cut, held at most %.3f s; %zu own requests, slowest %lld ms\n",
                run.report.closed, run.report.longest_held_seconds, run.own_latencies.size(),
                static_cast<long long>(slowest(run).count()));
}

}  // namespace
