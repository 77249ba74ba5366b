// The serving rules without a socket: paths, ranges and content coding.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "lumo/http_rules.hpp"
#include "lumo/serving.hpp"
#include "test_context.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const lumo::AssetServer assets{lumo::assets::fixture_site(), {}};
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The first line is the path; the rest is header text, used both for brotli detection and for
    // the Range parse.
    const auto first_break = input.find('\n');
    const std::string_view path = input.substr(0, first_break);
    const std::string_view header =
        first_break == std::string_view::npos ? "" : input.substr(first_break + 1);

    const auto served = assets.serve(path, lumo::accepts_brotli(header));
    // There is nothing to check when the path is not served or the body has no data.
    if (!served || served->body.data() == nullptr) return 0;
    const auto range = lumo::parse_byte_range(header, served->body.size());
    if (const auto* part = std::get_if<lumo::ByteRange>(&range)) {
        // A parsed range must be ordered and end inside the body: first ≤ last < size, so a
        // 100-byte body allows last up to 99.
        if (part->first > part->last || part->last >= served->body.size()) std::abort();
    }
    return 0;
}
