#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace lumo {

struct CheckedJson {
    nlohmann::json value;  // discarded when the text is not JSON
    // Keys from the root down to the first member given twice in one object; empty when none is.
    std::vector<std::string> repeated_member;
};

// Parses JSON and notices repeated members, which a plain parse would silently collapse (last wins).
CheckedJson parse_json_checked(std::string_view text);

}  // namespace lumo
