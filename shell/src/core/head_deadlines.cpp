/*
 * Tracks one deadline per file descriptor while it waits, capped at a set number of waiting
 * descriptors. Callers learn which descriptor to cut when the cap is passed and which ones are
 * overdue.
 */
#include "lumo/head_deadlines.hpp"

#include <algorithm>

namespace lumo {

HeadDeadlines::HeadDeadlines(Clock::duration allowance, std::size_t waiting_limit)
    : m_allowance(allowance), m_waiting_limit(waiting_limit) {}

std::optional<int> HeadDeadlines::start_waiting(int fd, Clock::time_point now) {
    // Calling again for a descriptor already waiting replaces its deadline rather than adding a
    // second entry.
    m_deadlines.insert_or_assign(fd, now + m_allowance);
    if (m_deadlines.size() <= m_waiting_limit) return std::nullopt;
    // Every deadline is its start plus the same allowance: the earliest deadline waited longest.
    const auto longest = std::ranges::min_element(
        m_deadlines, [](const auto& a, const auto& b) { return a.second < b.second; });
    const int cut = longest->first;
    // With a limit of zero, the descriptor just added is the one cut.
    m_deadlines.erase(longest);
    return cut;
}

void HeadDeadlines::stop_waiting(int fd) { m_deadlines.erase(fd); }

std::vector<int> HeadDeadlines::take_overdue(Clock::time_point now) {
    std::vector<int> overdue;
    for (auto it = m_deadlines.begin(); it != m_deadlines.end();) {
        if (it->second <= now) {
            overdue.push_back(it->first);
            // erase returns the next iterator, so removing entries during the scan skips nothing.
            it = m_deadlines.erase(it);
        } else {
            ++it;
        }
    }
    return overdue;
}

}  // namespace lumo
