#pragma once

#include <string>
#include <string_view>

namespace lumo::pack {

// A C++ string literal holding exactly `bytes` (octal escapes for anything but plain printable ASCII).
std::string cpp_string_literal(std::string_view bytes);

}  // namespace lumo::pack
