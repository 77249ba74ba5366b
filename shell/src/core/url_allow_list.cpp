/*
 * Decides whether a URL may be opened by matching it against glob patterns. In a pattern, '*'
 * stands for any run of characters, including none, and every other character must match exactly.
 */
#include "lumo/url_allow_list.hpp"

#include <algorithm>

namespace lumo {

bool glob_match(std::string_view pattern, std::string_view text) {
    std::size_t p = 0, t = 0;
    std::size_t star = std::string_view::npos, resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star != std::string_view::npos) {
            // A mismatch after a star makes the star take one more character and restarts matching
            // after it; e.g. "a*c" on "abbc" retries from t=2, then t=3, where 'c' meets 'c' and
            // the match succeeds.
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool UrlAllowList::allows(std::string_view url) const {
    const bool plain = std::ranges::none_of(url, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
    // A space or control byte anywhere refuses the URL before any pattern is tried, so no star can
    // ever span one.
    if (!plain) return false;
    return std::ranges::any_of(m_patterns,
                               [&](const std::string& pattern) { return glob_match(pattern, url); });
}

}  // namespace lumo
