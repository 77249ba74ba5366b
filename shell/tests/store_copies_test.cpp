// Two running copies of the game saving to one store file at the same time: no acknowledged save of
// either may be lost.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "test_context.hpp"

// Declared so that posix_spawn can hand the test's own environment to the writer process.
extern char** environ;

namespace {

// One store_writer saving new records, started and then released by a line on its standard input.
class Writer {
  public:
    // input carries the release line into the child's standard input, and output carries its
    // acknowledgements back. argv gives the store_writer the file, the name that prefixes its
    // keys, and the number of saves to make.
    Writer(const std::string& file, const std::string& name, int count) : m_name(name) {
        int input[2];
        int output[2];
        EXPECT_EQ(::pipe(input), 0);
        EXPECT_EQ(::pipe(output), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        // The child closes the ends it does not use, so its standard input reaches end of file
        // once the test closes m_input.
        posix_spawn_file_actions_addclose(&actions, input[1]);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        std::string program = LUMO_STORE_WRITER;
        std::string count_text = std::to_string(count);
        char* argv[] = {program.data(), const_cast<char*>(file.c_str()), m_name.data(), count_text.data(),
                        nullptr};
        EXPECT_EQ(posix_spawn(&m_pid, argv[0], &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(input[0]);
        ::close(output[1]);
        // The test closed its copies of input[0] and output[1] just above. Without that, read on
        // m_output would never see end of file after the child exits.
        m_input = input[1];
        m_output = output[0];
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer() {
        if (m_input >= 0) ::close(m_input);
        ::close(m_output);
    }

    // Writes the release line and then closes the pipe, so the child sees the line and then end of
    // file.
    void go() {
        [[maybe_unused]] const auto written = ::write(m_input, "go\n", 3);
        ::close(m_input);
        // Marked closed so the destructor does not close the descriptor a second time.
        m_input = -1;
    }

    // Waits for the end; answers the saves acknowledged, in order.
    std::vector<int> acknowledged() {
        std::string text;
        char buffer[4096];
        // Reads until end of file, which arrives only when the child has exited and closed its
        // standard output.
        for (ssize_t got; (got = ::read(m_output, buffer, sizeof buffer)) > 0;)
            text.append(buffer, std::size_t(got));
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << m_name << " failed";
        std::vector<int> saves;
        std::istringstream lines(text);
        // Each line is one acknowledged save number; a line that is not a number makes std::stoi
        // throw.
        for (std::string line; std::getline(lines, line);) saves.push_back(std::stoi(line));
        return saves;
    }

    const std::string& name() const { return m_name; }

  private:
    std::string m_name;
    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
};

// Both writers are spawned before either is released, so their saves can overlap in time on the
// one file.
TEST(StoreCopies, InterleavedSavesOfTwoProcessesAreAllKept) {
    lumo::testing::TempFolder folder;
    const std::string file = (folder.path() / "game.json").string();
    constexpr int saves_each = 300;
    Writer a(file, "a", saves_each);
    Writer b(file, "b", saves_each);
    a.go();
    b.go();
    const auto a_saves = a.acknowledged();
    const auto b_saves = b.acknowledged();

    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    // Parsing with exceptions off gives a discarded value on bad input, which then fails the
    // is_object check. ordered_json keeps the keys in file order, and the turn count below relies
    // on that.
    const auto stored = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    ASSERT_TRUE(stored.is_object()) << text.str();

    int written = 0;
    int lost = 0;
    for (auto* writer : {&a, &b}) {
        const auto& saves = writer == &a ? a_saves : b_saves;
        EXPECT_EQ(saves.size(), std::size_t(saves_each)) << writer->name();
        for (const int i : saves) {
            ++written;
            const std::string key = writer->name() + "." + std::to_string(i);
            // A missing key yields "", which never equals the number, so it counts as lost.
            if (stored.value(key, "") != std::to_string(i)) ++lost;
        }
        if (!saves.empty()) {
            // The writer's progress record must hold the number of its last acknowledged save.
            EXPECT_EQ(stored.value(writer->name() + ".progress", ""), std::to_string(saves.back()));
        }
    }
    // The records lie in the order they first reached the file: the two copies took turns.
    int turns = 0;
    char last = 0;
    for (const auto& [key, value] : stored.items()) {
        // Counts each change of the first letter. Keys a.0, a.1, b.0, a.2 give 3 turns, because
        // the first key counts as a change from 0. Two writers that did not interleave give
        // exactly 2.
        if (key.front() != last) ++turns;
        last = key.front();
    }
    EXPECT_GT(turns, 2) << "the two writers did not interleave";
    std::printf("%d interleaved writes, %d lost\n", written, lost);
    EXPECT_EQ(lost, 0);
}

}  // namespace
