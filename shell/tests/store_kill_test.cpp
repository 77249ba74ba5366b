// The store under SIGKILL: a writer is killed at random moments, and every time the file must still
// parse and hold the last acknowledged save or the one in flight.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "lumo/store.hpp"
#include "test_context.hpp"

extern char** environ;

namespace {

// The writer's acknowledgements, read after it died: the first line is where it started.
struct Acknowledged {
    long started = -1;
    long last_acknowledged = -1;
};

Acknowledged kill_writer_after(const std::string& file, std::chrono::microseconds delay) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
    std::string program = LUMO_STORE_WRITER;
    char* argv[] = {program.data(), const_cast<char*>(file.c_str()), nullptr};
    pid_t pid = -1;
    posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_fds[1]);

    std::this_thread::sleep_for(delay);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);

    std::string output;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, std::size_t(got));
    ::close(pipe_fds[0]);
    output.resize(output.rfind('\n') + 1);  // a line the kill cut short was not acknowledged
    Acknowledged run;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        (run.started < 0 ? run.started : run.last_acknowledged) = std::stol(line);
    }
    return run;
}

TEST(StoreUnderKill, NeverLosesAnAcknowledgedSave) {
    lumo::testing::TempFolder folder;
    const std::string file = (folder.path() / "game.json").string();
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> delay_us(0, 4000);

    constexpr int kills = 1000;
    int lost = 0;
    long previous = 0;
    for (int i = 0; i < kills; ++i) {
        const Acknowledged run = kill_writer_after(file, std::chrono::microseconds(delay_us(random)));
        // Killed before it read the file: nothing was written either.
        const long floor =
            run.last_acknowledged >= 0 ? run.last_acknowledged : std::max(run.started, previous);

        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        const auto stored = nlohmann::json::parse(text.str(), nullptr, false);
        long value = std::filesystem::exists(file) ? -1 : 0;  // no file yet: nothing saved
        if (stored.is_object() && stored.contains("wendel.save"))
            value = std::stol(stored["wendel.save"].get<std::string>());
        if (value != floor && value != floor + 1) {
            ++lost;
            ADD_FAILURE() << "kill " << i << ": the file holds " << value
                          << ", the last acknowledged save was " << floor;
        }
        previous = std::max(previous, value);
    }
    std::printf("%d kills, %d lost\n", kills, lost);
    EXPECT_EQ(lost, 0);

    // What the killed saves left behind goes when the store next opens.
    ASSERT_TRUE(lumo::Store::open(file));
    int temporary = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.path().filename().string().starts_with("game.json.tmp-")) ++temporary;
    }
    std::printf("%d temporary files left\n", temporary);
    EXPECT_EQ(temporary, 0);
}

}  // namespace
