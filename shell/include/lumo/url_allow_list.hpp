#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumo {

// True when `text` matches `pattern`, where "*" stands for any run of characters (also none).
bool glob_match(std::string_view pattern, std::string_view text);

// The addresses the URL opener may open.
class UrlAllowList {
  public:
    explicit UrlAllowList(std::vector<std::string> patterns) : m_patterns(std::move(patterns)) {}

    // Addresses holding white space or control characters are never allowed.
    bool allows(std::string_view url) const;

    const std::vector<std::string>& patterns() const { return m_patterns; }

  private:
    std::vector<std::string> m_patterns;
};

}  // namespace lumo
