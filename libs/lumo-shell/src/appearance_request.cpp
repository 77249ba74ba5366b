/*
 * Reads the argument of the `appearance` command and turns its `background` text into a colour.
 * parse_appearance_request checks the JSON payload one field at a time and returns the theme
 * together with a view of the background text. That view points into call.args, so the call must
 * outlive the request. parse_background_colour trims Unicode white space at both ends with a small
 * UTF-8 decoder, then accepts only a seven-character '#rrggbb'. The two steps are separate so that
 * a background that is not a colour still lets the theme apply.
 */
#include "appearance_request.hpp"

#include <array>
#include <cstdint>

namespace lumo_shell {
namespace {

// Code points with the Unicode White_Space property.
bool is_white_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// Length of the UTF-8 sequence starting with `lead` (the text is valid UTF-8: it came through JSON).
std::size_t sequence_length(unsigned char lead) {
    // Only lead bytes reach here: 0xF0 and up start four-byte sequences, 0xE0 to 0xEF three, and
    // 0xC0 to 0xDF two.
    if (lead < 0x80) return 1;
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    return 2;
}

// Joins the payload bits of a 1 to 4 byte sequence; for example U+3000 is E3 80 80, so (0x03 <<
// 12) | (0x00 << 6) | 0x00 = 0x3000.
char32_t decode(std::string_view sequence) {
    const auto byte = [&](std::size_t i) { return char32_t(static_cast<unsigned char>(sequence[i])); };
    switch (sequence.size()) {
        case 1:
            return byte(0);
        case 2:
            return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
        case 3:
            return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
        default:
            return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) |
                   (byte(3) & 0x3F);
    }
}

std::string_view trim_white_space(std::string_view text) {
    while (!text.empty()) {
        // The min keeps a sequence that is cut short at the end of the text from being read past
        // its end.
        const std::size_t length =
            std::min(sequence_length(static_cast<unsigned char>(text.front())), text.size());
        if (!is_white_space(decode(text.substr(0, length)))) break;
        text.remove_prefix(length);
    }
    while (!text.empty()) {
        // Steps back over continuation bytes (10xxxxxx) to the lead byte of the last character, so
        // the whole character is decoded; for text ending in U+3000, start lands three bytes
        // before the end.
        std::size_t start = text.size() - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        if (!is_white_space(decode(text.substr(start)))) break;
        text.remove_suffix(text.size() - start);
    }
    return text;
}

// -1 marks a character that is not a hex digit, so the caller tests both digits with one sign
// check.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

lumo::Error payload_error(const lumo::CommandCall& call, std::string_view reason) {
    return lumo::invalid_argument(call, "payload", reason);
}

}  // namespace

std::optional<lumo::Colour> parse_background_colour(std::string_view text) {
    text = trim_white_space(text);
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    std::array<std::uint8_t, 3> channels{};
    for (std::size_t i = 0; i < 3; ++i) {
        const int high = hex_digit(text[1 + 2 * i]);
        const int low = hex_digit(text[2 + 2 * i]);
        if (high < 0 || low < 0) return std::nullopt;
        // High digit times 16 plus low: "12" gives 1*16+2 = 18, so #121214 becomes 18,18,20.
        channels[i] = std::uint8_t(high * 16 + low);
    }
    return lumo::Colour{channels[0], channels[1], channels[2], 255};
}

lumo::Result<AppearanceRequest> parse_appearance_request(const lumo::CommandCall& call) {
    const auto payload = call.args.find("payload");
    // The checks run in this order and return at the first failure, so the error names the first
    // problem found.
    if (payload == call.args.end()) return std::unexpected(payload_error(call, "missing"));
    if (!payload->is_object()) return std::unexpected(payload_error(call, "expected an object"));

    const auto appearance = payload->find("appearance");
    if (appearance == payload->end())
        return std::unexpected(payload_error(call, "missing field `appearance`"));
    if (!appearance->is_string()) return std::unexpected(payload_error(call, "`appearance` must be text"));
    // The comparison is exact, with no trimming or case folding as the background gets, so "Dark"
    // and " dark" are refused.
    const auto& name = appearance->get_ref<const std::string&>();
    if (name != "light" && name != "dark") {
        return std::unexpected(
            payload_error(call, "unknown appearance `" + name + "`, expected `light` or `dark`"));
    }

    const auto background = payload->find("background");
    if (background == payload->end())
        return std::unexpected(payload_error(call, "missing field `background`"));
    if (!background->is_string()) return std::unexpected(payload_error(call, "`background` must be text"));

    // The background is returned unparsed: text that is not a colour is no error here and only
    // skips the colour steps in the command.
    return AppearanceRequest{name == "light" ? lumo::Theme::light : lumo::Theme::dark,
                             background->get_ref<const std::string&>()};
}

}  // namespace lumo_shell
