#pragma once

// The loopback server's HTTP rules that need no socket: ranges, content coding, caching.

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace lumo {

// One satisfiable byte range, both ends inclusive and inside the body.
struct ByteRange {
    std::uint64_t first;
    std::uint64_t last;
};
// The range asked for lies wholly past the body (or the body is empty): 416 with "bytes */size".
struct Unsatisfiable {};
// No range asked for, or one this server does not serve (malformed, another unit, several ranges):
// the whole body with 200.
struct WholeBody {};

using RangeAnswer = std::variant<WholeBody, ByteRange, Unsatisfiable>;

// A Range header against a body of `size` bytes. Only a single "bytes=first-last", "bytes=first-" or
// "bytes=-suffix" is served; an end past the body is cut to its last byte.
RangeAnswer parse_byte_range(std::string_view header, std::uint64_t size);

// Whether an Accept-Encoding header lets the answer come as Brotli: "br" (or "*" when "br" is not
// named) with a weight above zero.
bool accepts_brotli(std::string_view accept_encoding);

// Cache-Control for an answer: pages carry fresh nonces and are never kept; names with a content hash
// under "/assets/" never change; anything else is kept but checked.
std::string_view cache_control_for(std::string_view key, bool is_page);

}  // namespace lumo
