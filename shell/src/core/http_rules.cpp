/*
 * Small HTTP header rules for serving files: one byte range from a Range header, whether
 * Accept-Encoding admits brotli, and the Cache-Control value for a key. Parsing uses trimmed
 * string_views and ASCII case-insensitive comparison. Input the code does not understand falls
 * back to the whole body, or to not accepting brotli.
 */
#include "lumo/http_rules.hpp"

#include <algorithm>
#include <charconv>
#include <vector>

namespace lumo {
namespace {

constexpr std::string_view optional_white_space = " \t";

// Only spaces and tabs are stripped; text made of nothing but those becomes empty.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(optional_white_space);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(optional_white_space);
    return text.substr(first, last - first + 1);
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // Only ASCII A–Z are folded, so all other bytes must match exactly.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// All digits, no sign, no space; nothing when empty or too large.
std::optional<std::uint64_t> decimal(std::string_view text) {
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value beyond the uint64_t range, such as twenty nines, makes from_chars fail, so nothing
    // is returned.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A weight "q=0.5": true when above zero. Malformed weights count as zero.
bool weight_above_zero(std::string_view parameters) {
    while (!parameters.empty()) {
        const auto semicolon = parameters.find(';');
        const auto parameter = trimmed(parameters.substr(0, semicolon));
        parameters =
            semicolon == std::string_view::npos ? std::string_view{} : parameters.substr(semicolon + 1);
        if (parameter.size() < 2 || !equals_ignoring_case(parameter.substr(0, 2), "q=")) continue;
        const auto value = parameter.substr(2);
        // The weight may be at most five characters and must start with 0 or 1. It counts as above
        // zero when any digit 1–9 appears, so "0.5" is true and "0.000" is false. Only the first q
        // parameter is examined, and parameters without one count as above zero.
        if (value.empty() || value.size() > 5 || (value[0] != '0' && value[0] != '1')) return false;
        return std::ranges::any_of(value, [](char c) { return c >= '1' && c <= '9'; }) &&
               std::ranges::all_of(value, [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    }
    return true;
}

}  // namespace

// Examples for size 100: "bytes=-20" gives 80–99, "bytes=-500" 0–99, "bytes=10-" 10–99, and
// "bytes=10-500" 10–99. "bytes=100-" is Unsatisfiable, while "bytes=20-10" or several ranges give
// WholeBody.
RangeAnswer parse_byte_range(std::string_view header, std::uint64_t size) {
    header = trimmed(header);
    constexpr std::string_view unit = "bytes=";
    if (header.size() < unit.size() || !equals_ignoring_case(header.substr(0, unit.size()), unit)) {
        return WholeBody{};
    }
    const auto range = trimmed(header.substr(unit.size()));
    if (range.find(',') != std::string_view::npos) return WholeBody{};
    const auto dash = range.find('-');
    if (dash == std::string_view::npos) return WholeBody{};
    const auto first_text = trimmed(range.substr(0, dash));
    const auto last_text = trimmed(range.substr(dash + 1));

    if (first_text.empty()) {
        const auto suffix = decimal(last_text);
        if (!suffix) return WholeBody{};
        // A zero-length suffix or an empty body cannot be satisfied.
        if (*suffix == 0 || size == 0) return Unsatisfiable{};
        return ByteRange{size - std::min(*suffix, size), size - 1};
    }
    const auto first = decimal(first_text);
    if (!first) return WholeBody{};
    std::optional<std::uint64_t> last;
    if (!last_text.empty()) {
        last = decimal(last_text);
        if (!last || *last < *first) return WholeBody{};
    }
    if (*first >= size) return Unsatisfiable{};
    return ByteRange{*first, std::min(last.value_or(size - 1), size - 1)};
}

bool accepts_brotli(std::string_view accept_encoding) {
    std::optional<bool> named, any;
    while (!accept_encoding.empty()) {
        const auto comma = accept_encoding.find(',');
        const auto item = accept_encoding.substr(0, comma);
        accept_encoding =
            comma == std::string_view::npos ? std::string_view{} : accept_encoding.substr(comma + 1);
        const auto semicolon = item.find(';');
        const auto coding = trimmed(item.substr(0, semicolon));
        const bool allowed =
            semicolon == std::string_view::npos || weight_above_zero(item.substr(semicolon + 1));
        if (equals_ignoring_case(coding, "br")) named = allowed;
        if (coding == "*") any = allowed;
    }
    // An explicit "br" entry decides over "*", and a later duplicate overrides an earlier one. For
    // example, "gzip, *;q=0" gives false, "*" true, "br;q=0, *" false, and an empty header false.
    return named.value_or(any.value_or(false));
}

std::string_view cache_control_for(std::string_view key, bool is_page) {
    if (is_page) return "no-store";
    constexpr std::string_view hashed_folder = "/assets/";
    // When key has no '/', rfind gives npos and adding one wraps to zero, so name is the whole
    // key.
    const auto name = key.substr(key.rfind('/') + 1);
    if (key.starts_with(hashed_folder) && name.find('-') != std::string_view::npos) {
        // Only files under "/assets/" whose last path segment contains '-' are treated as
        // content-hashed and cached for 31536000 seconds (365 days). Other non-page keys get
        // "no-cache", and pages get "no-store".
        return "public, max-age=31536000, immutable";
    }
    return "no-cache";
}

}  // namespace lumo
