/*
 * Table-driven checks of the HTTP rule helpers: byte-range parsing against a body size, Brotli
 * acceptance from an Accept-Encoding value, and Cache-Control selection by path. shown flattens
 * each range answer to a short string so the tables compare as plain text.
 */
#include <gtest/gtest.h>

#include "lumo/http_rules.hpp"

namespace {

using lumo::ByteRange;
using lumo::Unsatisfiable;
using lumo::WholeBody;

// Maps WholeBody to "whole", Unsatisfiable to "416" and a ByteRange to "first-last", for example
// "990-999".
std::string shown(const lumo::RangeAnswer& answer) {
    if (std::holds_alternative<WholeBody>(answer)) return "whole";
    if (std::holds_alternative<Unsatisfiable>(answer)) return "416";
    const auto& range = std::get<ByteRange>(answer);
    return std::to_string(range.first) + "-" + std::to_string(range.last);
}

TEST(ByteRange, ServesOneRangeAndCutsItToTheBody) {
    // The body is 1000 bytes, so the last index is 999. A suffix of 10 gives 990-999, and ends
    // past the body are cut to 999. A start at 1000 or a suffix of zero gives 416. Anything
    // malformed, with several ranges or with overflowing digits serves the whole body.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"bytes=0-99", "0-99"},
        {"bytes=10-", "10-999"},
        {"bytes=-10", "990-999"},
        {"bytes=990-5000", "990-999"},
        {"bytes=-5000", "0-999"},
        {"bytes=999-999", "999-999"},
        {"Bytes= 5 - 6 ", "5-6"},
        {"bytes=1000-", "416"},
        {"bytes=1000-1001", "416"},
        {"bytes=-0", "416"},
        {"", "whole"},
        {"bytes=", "whole"},
        {"bytes=-", "whole"},
        {"bytes=5-4", "whole"},
        {"bytes=0-1,3-4", "whole"},
        {"bytes=+1-2", "whole"},
        {"bytes=0x10-", "whole"},
        {"bytes=99999999999999999999999-", "whole"},
        {"bytes=-99999999999999999999999", "whole"},
        {"items=0-1", "whole"},
        {"bytes 0-1", "whole"},
    };
    for (const auto& [header, expected] : cases)
        EXPECT_EQ(shown(lumo::parse_byte_range(header, 1000)), expected) << header;
    // With an empty body no range can be satisfied, not even one starting at 0.
    EXPECT_EQ(shown(lumo::parse_byte_range("bytes=0-", 0)), "416");
    EXPECT_EQ(shown(lumo::parse_byte_range("bytes=-1", 0)), "416");
}

TEST(AcceptEncoding, BrotliOnlyWithAWeightAboveZero) {
    // A weight of zero refuses br even when a wildcard follows, as in "br;q=0, *". The token
    // matches regardless of case but must be exactly br.
    const std::pair<std::string_view, bool> cases[] = {
        {"br", true},
        {"gzip, deflate, br, zstd", true},
        {"BR", true},
        {"br;q=1", true},
        {"br; q=0.001", true},
        {"*", true},
        {"gzip, *;q=0.1", true},
        {"", false},
        {"gzip", false},
        {"br;q=0", false},
        {"br;q=0.000", false},
        {"br;q=0, *", false},
        {"*;q=0", false},
        {"brotli", false},
        {"br;q=abc", false},
        {"br;q=-1", false},
        {"xbr", false},
    };
    for (const auto& [header, accepted] : cases) EXPECT_EQ(lumo::accepts_brotli(header), accepted) << header;
}

TEST(CacheControl, LongOnlyForHashedAssets) {
    EXPECT_EQ(lumo::cache_control_for("/assets/main-1a2b3c.js", false),
              "public, max-age=31536000, immutable");
    EXPECT_EQ(lumo::cache_control_for("/assets/game/main-4d5e6f.js", false),
              "public, max-age=31536000, immutable");
    EXPECT_EQ(lumo::cache_control_for("/assets/plain.txt", false), "no-cache");
    EXPECT_EQ(lumo::cache_control_for("/robots.txt", false), "no-cache");
    EXPECT_EQ(lumo::cache_control_for("/og-image.jpg", false), "no-cache");
    // The second argument forces no-store even on a hashed asset path, as the next case shows.
    EXPECT_EQ(lumo::cache_control_for("/index.html", true), "no-store");
    EXPECT_EQ(lumo::cache_control_for("/assets/page-1a2b3c.html", true), "no-store");
}

}  // namespace
