/*
 * Turns arbitrary bytes into C++ source text for a string literal that reproduces them exactly.
 */
#include "cpp_literal.hpp"

#include <cstdio>

namespace lumo::pack {

std::string cpp_string_literal(std::string_view bytes) {
    std::string out = "\"";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Escaping '?' prevents trigraphs; a fixed three-digit octal escape cannot absorb a digit
        // that follows it.
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\' && c != '?') {
            out += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
            out += escaped;
        }
    }
    out += '"';
    return out;
}

}  // namespace lumo::pack
