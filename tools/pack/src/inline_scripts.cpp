/*
 * Finds inline script bodies with a small scanner rather than an HTML parser. It searches a
 * lowercased copy for "<script" and checks that the tag name ends there. It then finds the end of
 * the start tag, skipping quoted values, and the next "</script". The text between the two tags is
 * kept unless the tag's attribute names include src. Offsets found in the folded copy index the
 * original html directly, because lower maps each byte to exactly one byte.
 */
#include "inline_scripts.hpp"

#include <algorithm>
#include <cctype>

namespace lumo::pack {
namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    // The conversion goes through unsigned char because tolower is undefined for negative char
    // values; the length never changes.
    std::ranges::transform(out, out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Attribute names of a start tag's inside (the text after "<script" up to ">").
std::vector<std::string> attribute_names(std::string_view tag) {
    std::vector<std::string> names;
    // Each pass skips spaces and slashes, takes a name up to a space, '=' or '/', then skips an
    // optional quoted or bare value. Text inside a value is never taken as a name, so `
    // data-src="x"` yields only "data-src".
    std::size_t i = 0;
    while (i < tag.size()) {
        while (i < tag.size() && (is_space(tag[i]) || tag[i] == '/')) ++i;
        const std::size_t start = i;
        while (i < tag.size() && !is_space(tag[i]) && tag[i] != '=' && tag[i] != '/') ++i;
        if (i > start) names.push_back(lower(tag.substr(start, i - start)));
        while (i < tag.size() && is_space(tag[i])) ++i;
        if (i < tag.size() && tag[i] == '=') {
            ++i;
            while (i < tag.size() && is_space(tag[i])) ++i;
            if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
                const char quote = tag[i++];
                while (i < tag.size() && tag[i] != quote) ++i;
                // Steps over the closing quote. With no closing quote, i ends one past the end,
                // which still stops the loop.
                ++i;
            } else {
                while (i < tag.size() && !is_space(tag[i])) ++i;
            }
        }
    }
    return names;
}

// End of a start tag beginning at `from`, skipping ">" inside quoted attribute values.
std::size_t tag_end(std::string_view html, std::size_t from) {
    // While quote holds the opening quote character, a '>' is treated as value text; an
    // unterminated quote makes the result npos.
    char quote = 0;
    for (std::size_t i = from; i < html.size(); ++i) {
        const char c = html[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return std::string_view::npos;
}

}  // namespace

std::vector<std::string> inline_scripts(std::string_view html) {
    const std::string folded = lower(html);
    std::vector<std::string> scripts;
    std::size_t position = 0;
    while (true) {
        const std::size_t open = folded.find("<script", position);
        if (open == std::string::npos) break;
        // 7 is the length of "<script". If the input ends right there, tag_end finds nothing and
        // the scan stops.
        const std::size_t after_name = open + 7;
        if (after_name < html.size() && !is_space(html[after_name]) && html[after_name] != '>' &&
            html[after_name] != '/') {
            position = after_name;  // e.g. <scripts>, not a script element
            continue;
        }
        const std::size_t end = tag_end(html, after_name);
        // An unterminated start tag or element ends the whole scan; scripts found before it are
        // still returned.
        if (end == std::string_view::npos) break;
        // The first "</script" after the start tag ends the body, matched in any letter case,
        // whatever text it sits inside.
        const std::size_t close = folded.find("</script", end + 1);
        if (close == std::string::npos) break;
        const auto names = attribute_names(html.substr(after_name, end - after_name));
        if (std::ranges::find(names, "src") == names.end()) {
            scripts.emplace_back(html.substr(end + 1, close - end - 1));
        }
        // 8 is the length of "</script"; any spaces and the '>' after it are simply passed over by
        // the next search.
        position = close + 8;
    }
    return scripts;
}

}  // namespace lumo::pack
