#pragma once

// Small encodings shared by the shell and the packer.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lumo {

std::string base64_encode(std::string_view bytes);

std::array<std::uint8_t, 32> sha256(std::string_view bytes);

// A content-security-policy hash source for a script: "'sha256-" + Base64 digest + "'".
std::string csp_sha256_source(std::string_view script);

}  // namespace lumo
