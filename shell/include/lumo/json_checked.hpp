#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace lumo {

// Deeper nesting than any message or store record needs; it keeps every later walk over the value
// (copies, dumps) far from the stack's end.
inline constexpr std::size_t max_json_depth = 64;

struct CheckedJson {
    nlohmann::json value;  // discarded when the text is not JSON or nests too deep
    // Keys from the root down to the first member given twice in one object; empty when none is.
    std::vector<std::string> repeated_member;
    bool too_deep = false;
};

// Parses JSON and notices repeated members, which a plain parse would silently collapse (last wins).
// Text nesting deeper than `max_depth` is refused before any value is built.
CheckedJson parse_json_checked(std::string_view text, std::size_t max_depth = max_json_depth);

}  // namespace lumo
