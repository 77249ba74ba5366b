// The real executable, started as a process.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "lumo/config.hpp"

#include "raw_http.hpp"
#include "test_context.hpp"

// The process environment, handed unchanged to each spawned child.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Which of the child's streams the pipe carries; the other goes to the test's own.
enum class Streams { output_and_errors, output_only };

// A child process with its standard output (and error) in a pipe.
class Process {
  public:
    // Runs argv[0] by path, since posix_spawn does no PATH search. The pipe's write end is
    // duplicated onto stdout, and also onto stderr for output_and_errors, while the child closes
    // the read end. The parent closes its write end so that reads see end of file once the child
    // exits.
    explicit Process(const std::vector<std::string>& argv, Streams streams = Streams::output_and_errors) {
        int pipe_fds[2];
        EXPECT_EQ(::pipe(pipe_fds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
        if (streams == Streams::output_and_errors)
            posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
        std::vector<char*> args;
        for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&m_pid, args[0], &actions, nullptr, args.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe_fds[1]);
        m_output = ::fdopen(pipe_fds[0], "r");
    }
    // A child not yet reaped by finish is killed and waited for here, so none outlives its test.
    ~Process() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_output) std::fclose(m_output);
    }

    // Reads one line of at most 511 characters and drops its newline. End of file or a read error
    // gives an empty string.
    std::string read_line() {
        char line[512] = {};
        if (!std::fgets(line, sizeof line, m_output)) return {};
        std::string text = line;
        if (text.ends_with('\n')) text.pop_back();
        return text;
    }

    // Sends `signal` (when given) and answers the exit status, or -1 when killed by a signal.
    int finish(int signal = 0) {
        if (signal != 0) ::kill(m_pid, signal);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        // Marks the child as reaped, so the destructor neither kills it nor waits for it again.
        m_pid = -1;
        // A normal exit gives its status from 0 to 255, and any other ending maps to -1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    pid_t m_pid = -1;
    std::FILE* m_output = nullptr;
};

TEST(Executable, ServesItsOwnTableFromAnyFolderAndStopsOnSigterm) {
    // Copied away from the build: the executable needs nothing beside itself.
    lumo::testing::TempFolder folder;
    // The executable is copied into an empty temporary folder and run from there.
    const fs::path copy = folder.path() / "wendelmoor";
    fs::copy_file(LUMO_EXECUTABLE, copy);

    Process serve({copy.string(), "--serve"});
    const std::string address = serve.read_line();
    ASSERT_TRUE(address.starts_with("http://127.0.0.1:") && address.ends_with("/")) << address;

    const auto port = std::uint16_t(std::stoi(address.substr(17)));
    const auto page = lumo::testing::get(port, "/");
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.header("Content-Type"), "text/html");
    EXPECT_NE(page.header("Content-Security-Policy").find("script-src 'self' 'sha256-"), std::string::npos);
    // SIGTERM must end the server with exit status 0, not with death by a signal, which finish
    // would report as -1.
    EXPECT_EQ(serve.finish(SIGTERM), 0);
}

TEST(Executable, ServesOnTheGivenPort) {
    // Find a free port, then hand it over.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The address leaves the port at 0, so bind lets the kernel choose a free loopback port, which
    // getsockname reads back. The socket is closed before the child binds that same port.
    ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
    ::close(probe);
    const int port = ntohs(address.sin_port);
    Process serve({LUMO_EXECUTABLE, "--serve", "--port", std::to_string(port)});
    // The printed address must name exactly the port that was given.
    EXPECT_EQ(serve.read_line(), "http://127.0.0.1:" + std::to_string(port) + "/");
    EXPECT_EQ(serve.finish(SIGINT), 0);
}

TEST(Executable, ArgumentErrorsAreClearAndOpenNothing) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Each error is printed as one line prefixed with the program name, and the process ends with
    // status 2. A port must be plain decimal digits from 1 to 65535, with no sign and no
    // surrounding spaces, and the --port=N form is checked the same way.
    const Case cases[] = {
        {{"--serve", "--port", "abc"}, "--port needs a port number from 1 to 65535, got \"abc\""},
        {{"--serve", "--port", "0"}, "--port needs a port number from 1 to 65535, got \"0\""},
        {{"--serve", "--port=70000"}, "--port needs a port number from 1 to 65535, got \"70000\""},
        {{"--serve", "--port", " 8080"}, "--port needs a port number from 1 to 65535, got \" 8080\""},
        {{"--serve", "--port", "8080 "}, "--port needs a port number from 1 to 65535, got \"8080 \""},
        {{"--serve", "--port", "+80"}, "--port needs a port number from 1 to 65535, got \"+80\""},
        {{"--serve", "--port"}, "--port needs a value"},
        {{"--port"}, "--port needs a value"},
        {{"--serve", "--unknown"}, "unknown argument --unknown"},
        // The window takes nothing unknown either, until --automation hands the rest to the web view.
        {{"--unknown"}, "unknown argument --unknown"},
        {{"--unknown", "--automation"}, "unknown argument --unknown"},
        {{"--serve", "--automation"}, "--automation needs the window, not --serve"},
        {{"--port", "8080"}, "--port needs --serve: the window opens no port"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> argv{LUMO_EXECUTABLE};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        // Errors are expected in the piped output, which carries stderr by default.
        Process run(argv);
        EXPECT_EQ(run.read_line(), "wendelmoor: " + c.message) << c.message;
        EXPECT_EQ(run.finish(), 2) << c.message;
    }
}

TEST(Executable, PrintsUsageOrVersionOnStandardOutputAndStartsNothing) {
    const std::string usage = "usage: wendelmoor [--serve] [--port N] [--automation ...]";
    const std::string version =
        std::string(lumo::config::product_name) + " " + std::string(lumo::config::version);
    struct Case {
        std::vector<std::string> args;
        std::string first_line;
    };
    // --help and --version each print one line and exit 0. --version wins even over an unknown
    // argument, and --help still applies after --serve.
    const Case cases[] = {
        {{"--help"}, usage},
        {{"-h"}, usage},
        {{"--serve", "--help"}, usage},
        {{"--version"}, version},
        {{"--version", "--serve"}, version},
        {{"--version", "--unknown"}, version},
    };
    for (const auto& c : cases) {
        std::vector<std::string> argv{LUMO_EXECUTABLE};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        // Only stdout is piped, which checks that usage and version go to standard output rather
        // than standard error.
        Process run(argv, Streams::output_only);
        const auto line = run.read_line();
        EXPECT_EQ(line, c.first_line) << c.args.front();
        // A shell that started instead would not end by itself: the destructor kills it.
        if (line == c.first_line) {
            EXPECT_EQ(run.finish(), 0) << c.args.front();
        }
    }
}

}  // namespace
