#pragma once

// Connections that wait for a request head, each with an absolute deadline, and no more of them than
// a limit: a client that trickles its head a byte at a time keeps neither its own slot for long nor the
// slots of others.

#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <vector>

namespace lumo {

class HeadDeadlines {
  public:
    using Clock = std::chrono::steady_clock;

    HeadDeadlines(Clock::duration allowance, std::size_t waiting_limit);

    // The connection `fd` starts waiting for a head (it was accepted, or its last answer went out).
    // When that makes one more than the limit, the one that has waited longest is returned, to be cut.
    std::optional<int> start_waiting(int fd, Clock::time_point now);
    // Its head arrived, or it closed.
    void stop_waiting(int fd);
    // The connections past their deadline, no longer tracked.
    std::vector<int> take_overdue(Clock::time_point now);

    std::size_t waiting() const { return m_deadlines.size(); }

  private:
    Clock::duration m_allowance;
    std::size_t m_waiting_limit;
    std::map<int, Clock::time_point> m_deadlines;  // fd → deadline
};

}  // namespace lumo
