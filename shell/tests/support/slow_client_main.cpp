// The slow clients as a process of their own, so that they can run as another user:
// "slow_client <port> <connections> <milliseconds> [uid]". Prints "ready" once its connections are
// open, then its report line.

#include <grp.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "slow_clients.hpp"

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) return 2;
    if (argc == 5) {
        const auto user = static_cast<uid_t>(std::strtoul(argv[4], nullptr, 10));
        // Leave root for good: supplementary groups, group, then user.
        if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0) {
            std::perror("slow_client: cannot become the other user");
            return 1;
        }
    }
    const auto port = static_cast<std::uint16_t>(std::atoi(argv[1]));
    const auto report = lumo::testing::run_slow_clients(port, std::atoi(argv[2]),
                                                        std::chrono::milliseconds(std::atol(argv[3])),
                                                        std::chrono::milliseconds(500), [] {
                                                            std::puts("ready");
                                                            std::fflush(stdout);
                                                        });
    std::puts(lumo::testing::to_line(report).c_str());
    return 0;
}
