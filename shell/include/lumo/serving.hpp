#pragma once

// The serving rules of the asset origin, shared by every host and by --serve.

#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lumo/asset_table.hpp"
#include "lumo/result.hpp"

namespace lumo {

inline constexpr std::string_view script_nonce_placeholder = "__LUMO_SCRIPT_NONCE__";
inline constexpr std::string_view style_nonce_placeholder = "__LUMO_STYLE_NONCE__";

enum class ContentEncoding { identity, brotli };

struct AssetResponse {
    std::string key;  // the key finally served
    std::string content_type;
    // brotli: `body` is the stored stream itself, handed out without decoding.
    ContentEncoding encoding = ContentEncoding::identity;
    // Decoded (HTML with its nonces filled in) or the stored stream; points into `owner`, or into the
    // table when `owner` is empty. Never copied per request.
    std::string_view body;
    std::shared_ptr<const std::string> owner;
    std::optional<std::string> content_security_policy;  // HTML pages only
    bool is_page() const { return content_security_policy.has_value(); }
};

// Steps 1 and 2 of a lookup: one trailing "/" removed, percent-decoded (invalid UTF-8 replaced by
// U+FFFD), empty meaning "index.html", then "/" + the path without one leading "/".
std::string asset_key_for_path(std::string_view request_path);

// Percent-decodes; "%" not followed by two hex digits stays as it is. The bytes are then made valid
// UTF-8, each invalid sequence replaced by U+FFFD.
std::string percent_decode_lossy(std::string_view text);

// The type the key's extension names; the body's signature (images, audio, video, fonts) only when the
// extension names none; else "application/octet-stream".
std::string content_type_for(std::string_view key, std::string_view body);

// The type the key's extension names, or nothing.
std::optional<std::string_view> type_by_extension(std::string_view key);

// Whether a body of this type gains from Brotli on the wire: text, scripts, styles, SVG, JSON, XML.
// Media and fonts are compressed already and are served as they are, so ranges stay simple.
bool is_compressible_type(std::string_view content_type);

// A fresh, unpredictable nonce: 16 random bytes in Base64.
std::string make_nonce();

struct SecuredPage {
    std::string body;
    std::string policy;  // the Content-Security-Policy header value
};

// Replaces every nonce placeholder occurrence with its own fresh nonce and builds the policy:
// script-src gains the script nonces, then the global hashes, then the page's own hashes; style-src
// gains the style nonces.
SecuredPage secure_html(std::string html, std::span<const std::string_view> global_script_hashes,
                        std::span<const std::string_view> page_script_hashes);

class AssetServer {
  public:
    // `global_script_hashes`: the hashes of the start-up scripts hosts inject.
    AssetServer(const AssetTable& table, std::vector<std::string_view> global_script_hashes);

    AssetServer(const AssetServer&) = delete;
    AssetServer& operator=(const AssetServer&) = delete;

    // Any thread. Follows the fallback chain (key, key + ".html", key + "/index.html", "/index.html"),
    // noting each fallback in the debug log. Fails with not_found only when even "/index.html" is
    // missing, and with internal when a stored stream does not decode. With `brotli_accepted`, a
    // compressible asset other than a page comes as its stored stream; everything else is decoded once
    // and kept in a bounded cache.
    Result<AssetResponse> serve(std::string_view request_path, bool brotli_accepted = false) const;

  private:
    using Body = std::shared_ptr<const std::string>;
    Body decoded(std::string_view key, std::span<const std::uint8_t> stream) const;

    const AssetTable& m_table;
    std::vector<std::string_view> m_global_hashes;

    // Decoded bodies, most recently used first, bounded in bytes: media is asked for in many ranges.
    struct Cache {
        std::mutex mutex;
        std::list<std::pair<std::string, Body>> entries;
        std::unordered_map<std::string, std::list<std::pair<std::string, Body>>::iterator> index;
        std::size_t bytes = 0;
    };
    mutable Cache m_cache;
};

}  // namespace lumo
