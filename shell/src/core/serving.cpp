/*
 * Turns request paths into responses from an AssetTable of brotli-compressed streams. serve
 * normalizes the path into a key, then tries the key, the key with .html, the key as a directory
 * index, and finally the root page. A hit is sent still compressed when the client accepts brotli,
 * straight from the table when stored uncompressed, or else decoded through an LRU cache shared by
 * threads. HTML pages are never cached in final form: each response gets fresh nonces in its
 * placeholders and a matching Content-Security-Policy.
 */
#include "lumo/serving.hpp"

#include <sys/random.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <system_error>

#include "lumo/config.hpp"
#include "lumo/encoding.hpp"
#include "lumo/log.hpp"

namespace lumo {
namespace {

// Caps the cache at 96 MiB of decoded bodies. A single body over half of that is returned but not
// cached.
constexpr std::size_t cache_limit_bytes = 96u << 20;

// Returns -1 for a non-hex digit, so the caller keeps the % literally.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Every maximal invalid subpart becomes one U+FFFD, as browsers decode.
std::string utf8_lossy(std::string_view bytes) {
    static constexpr std::string_view replacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<std::uint8_t>(bytes[i]);
        if (lead < 0x80) {
            out += char(lead);
            ++i;
            continue;
        }
        int needed = 0;
        std::uint8_t low = 0x80, high = 0xBF;
        // Leads 80 to C1 and F5 and above are never valid UTF-8 and fall to the final else. The
        // narrowed range for the first continuation byte keeps out overlong forms (E0, F0),
        // surrogates (ED) and code points above U+10FFFF (F4).
        if (lead >= 0xC2 && lead <= 0xDF) {
            needed = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            needed = 2;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            needed = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            out += replacement;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool complete = true;
        for (int k = 0; k < needed; ++k, ++j) {
            const std::uint8_t lo = k == 0 ? low : 0x80;
            const std::uint8_t hi = k == 0 ? high : 0xBF;
            if (j >= bytes.size() || static_cast<std::uint8_t>(bytes[j]) < lo ||
                static_cast<std::uint8_t>(bytes[j]) > hi) {
                complete = false;
                break;
            }
        }
        if (complete) {
            out.append(bytes.substr(i, j - i));
        } else {
            out += replacement;
        }
        // On a bad byte, j stops at it, so that byte is examined again as a new lead. For example,
        // E2 82 41 gives one U+FFFD followed by A.
        i = j;
    }
    return out;
}

bool starts_with_bytes(std::string_view body, std::size_t offset, std::string_view signature) {
    // The size check comes first because substr throws when offset is past the end.
    return body.size() >= offset + signature.size() && body.substr(offset, signature.size()) == signature;
}

std::optional<std::string_view> sniffed_type(std::string_view body) {
    using namespace std::string_view_literals;
    // Order matters where signatures overlap. RIFF is told apart by the form at offset 8, and an
    // ftyp box at offset 4 is read by the brand at offset 8, with any other brand counted as
    // video/mp4.
    if (starts_with_bytes(body, 0, "\x89PNG\r\n\x1A\n"sv)) return "image/png";
    if (starts_with_bytes(body, 0, "\xFF\xD8\xFF"sv)) return "image/jpeg";
    if (starts_with_bytes(body, 0, "GIF87a"sv) || starts_with_bytes(body, 0, "GIF89a"sv)) return "image/gif";
    if (starts_with_bytes(body, 0, "RIFF"sv) && starts_with_bytes(body, 8, "WEBP"sv)) return "image/webp";
    if (starts_with_bytes(body, 0, "RIFF"sv) && starts_with_bytes(body, 8, "WAVE"sv)) return "audio/wav";
    if (starts_with_bytes(body, 0, "\0\0\1\0"sv)) return "image/x-icon";
    if (starts_with_bytes(body, 4, "ftyp"sv)) {
        if (starts_with_bytes(body, 8, "avif"sv) || starts_with_bytes(body, 8, "avis"sv)) return "image/avif";
        if (starts_with_bytes(body, 8, "M4A "sv)) return "audio/mp4";
        return "video/mp4";
    }
    if (starts_with_bytes(body, 0, "\x1A\x45\xDF\xA3"sv)) return "video/webm";
    if (starts_with_bytes(body, 0, "OggS"sv)) return "audio/ogg";
    if (starts_with_bytes(body, 0, "fLaC"sv)) return "audio/flac";
    if (starts_with_bytes(body, 0, "ID3"sv)) return "audio/mpeg";
    // An MPEG audio frame header: 11 sync bits and a layer other than "reserved".
    if (body.size() >= 2 && static_cast<std::uint8_t>(body[0]) == 0xFF &&
        (static_cast<std::uint8_t>(body[1]) & 0xE0) == 0xE0 &&
        (static_cast<std::uint8_t>(body[1]) & 0x06) != 0) {
        return "audio/mpeg";
    }
    if (starts_with_bytes(body, 0, "wOFF"sv)) return "font/woff";
    if (starts_with_bytes(body, 0, "wOF2"sv)) return "font/woff2";
    if (starts_with_bytes(body, 0, "\0\1\0\0"sv)) return "font/ttf";
    if (starts_with_bytes(body, 0, "OTTO"sv)) return "font/otf";
    return std::nullopt;
}

}  // namespace

std::optional<std::string_view> type_by_extension(std::string_view key) {
    struct Mapping {
        std::string_view extension;
        std::string_view type;
    };
    static constexpr std::array<Mapping, 26> mappings{{
        {"html", "text/html"},
        {"htm", "text/html"},
        {"js", "text/javascript"},
        {"mjs", "text/javascript"},
        {"css", "text/css"},
        {"svg", "image/svg+xml"},
        {"json", "application/json"},
        {"map", "application/json"},
        {"webmanifest", "application/manifest+json"},
        {"txt", "text/plain"},
        {"xml", "application/xml"},
        {"ico", "image/x-icon"},
        {"png", "image/png"},
        {"jpg", "image/jpeg"},
        {"jpeg", "image/jpeg"},
        {"webp", "image/webp"},
        {"gif", "image/gif"},
        {"avif", "image/avif"},
        {"mp3", "audio/mpeg"},
        {"mp4", "video/mp4"},
        {"webm", "video/webm"},
        {"ogg", "audio/ogg"},
        {"wav", "audio/wav"},
        {"woff", "font/woff"},
        {"woff2", "font/woff2"},
        {"wasm", "application/wasm"},
    }};
    // Only the last path segment counts, so /a.b/c has no extension. The comparison is
    // case-insensitive, so /x.PNG maps to image/png.
    const auto slash = key.rfind('/');
    const auto name = slash == std::string_view::npos ? key : key.substr(slash + 1);
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    std::string extension(name.substr(dot + 1));
    std::ranges::transform(extension, extension.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
    for (const auto& mapping : mappings) {
        if (mapping.extension == extension) return mapping.type;
    }
    return std::nullopt;
}

bool is_compressible_type(std::string_view content_type) {
    // Covers text-like types and wasm. These are the only types serve may send brotli-encoded, and
    // the only ones that get Vary: Accept-Encoding.
    return content_type.starts_with("text/") || content_type == "image/svg+xml" ||
           content_type == "application/json" || content_type == "application/xml" ||
           content_type == "application/manifest+json" || content_type == "application/wasm";
}

std::string percent_decode_lossy(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A % needs two characters after it: %2F becomes a slash, while %G1 or a trailing %4 stays
        // as written. Decoded bytes that are not valid UTF-8 are then replaced.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = hex_value(text[i + 1]);
            const int low = hex_value(text[i + 2]);
            if (high >= 0 && low >= 0) {
                bytes += char(high * 16 + low);
                i += 2;
                continue;
            }
        }
        bytes += text[i];
    }
    return utf8_lossy(bytes);
}

std::string asset_key_for_path(std::string_view request_path) {
    // One trailing slash is dropped before decoding. So / becomes empty and maps to /index.html,
    // and /docs/ becomes /docs, which serve then also tries as /docs.html and /docs/index.html.
    if (request_path.ends_with('/')) request_path.remove_suffix(1);
    std::string path = percent_decode_lossy(request_path);
    if (path.empty()) return "/index.html";
    if (path.starts_with('/')) path.erase(0, 1);
    return "/" + path;
}

// The extension wins over content, so a file named .txt is text/plain whatever its bytes. Unnamed
// or unknown types are sniffed, then fall back to application/octet-stream.
std::string content_type_for(std::string_view key, std::string_view body) {
    if (const auto named = type_by_extension(key)) return std::string(*named);
    return std::string(sniffed_type(body).value_or("application/octet-stream"));
}

std::string make_nonce() {
    char bytes[16];
    std::size_t filled = 0;
    // getrandom may fill less than asked or be interrupted, so the loop keeps going until all 16
    // bytes are in; any other failure throws. The 16 bytes encode to 24 base64 characters.
    while (filled < sizeof bytes) {
        const ssize_t got = getrandom(bytes + filled, sizeof bytes - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
        filled += std::size_t(got);
    }
    return base64_encode(std::string_view(bytes, sizeof bytes));
}

SecuredPage secure_html(std::string html, std::span<const std::string_view> global_script_hashes,
                        std::span<const std::string_view> page_script_hashes) {
    std::string script_sources;
    std::string style_sources;
    std::string body;
    body.reserve(html.size() + 64);
    std::size_t position = 0;
    while (true) {
        const std::size_t script_at = html.find(script_nonce_placeholder, position);
        const std::size_t style_at = html.find(style_nonce_placeholder, position);
        // Each step takes whichever placeholder comes first. npos is the largest value, so min
        // finds the other kind when one has run out, and the loop ends when both have.
        const std::size_t at = std::min(script_at, style_at);
        if (at == std::string::npos) break;
        const bool is_script = at == script_at;
        // Every placeholder gets its own nonce, added to script-src or style-src by kind, so two
        // script placeholders yield two script nonces.
        const std::string nonce = make_nonce();
        body.append(html, position, at - position);
        body += nonce;
        (is_script ? script_sources : style_sources) += " 'nonce-" + nonce + "'";
        position = at + (is_script ? script_nonce_placeholder.size() : style_nonce_placeholder.size());
    }
    body.append(html, position);

    // Script hashes allowed on every page come first, then those of this page, all added to
    // script-src.
    for (const auto hash : global_script_hashes) (script_sources += ' ') += hash;
    for (const auto hash : page_script_hashes) (script_sources += ' ') += hash;

    std::string policy;
    // Directives keep the order of config::content_security_policy and are joined by '; '. The
    // collected sources are appended only to script-src and style-src.
    for (const auto& directive : config::content_security_policy) {
        if (!policy.empty()) policy += "; ";
        policy += directive.name;
        policy += ' ';
        policy += directive.sources;
        if (directive.name == "script-src") policy += script_sources;
        if (directive.name == "style-src") policy += style_sources;
    }
    return {std::move(body), std::move(policy)};
}

AssetServer::AssetServer(const AssetTable& table, std::vector<std::string_view> global_script_hashes)
    : m_table(table), m_global_hashes(std::move(global_script_hashes)) {}

Result<AssetResponse> AssetServer::serve(std::string_view request_path, bool brotli_accepted) const {
    const std::string key = asset_key_for_path(request_path);
    // For /guide, the order is /guide, /guide.html, /guide/index.html, then /index.html. So any
    // unknown path ends at the root page, and not_found comes only when the table has no
    // /index.html.
    const std::array<std::string, 4> candidates{key, key + ".html", key + "/index.html", "/index.html"};

    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const std::string& candidate = candidates[i];
        const auto stream = m_table.find(candidate);
        if (!stream) {
            if (i + 1 < candidates.size()) {
                log(LogLevel::debug,
                    "asset " + candidate + " not found, falling back to " + candidates[i + 1]);
            }
            continue;
        }
        AssetResponse response;
        response.key = candidate;
        const auto named_type = type_by_extension(candidate);
        const bool is_page = candidate.ends_with(".html");
        // Compressible files the client can take as brotli go out as stored, with no owner, since
        // the bytes live in the table. Pages are excluded because their placeholders must be
        // filled.
        if (named_type && !is_page && brotli_accepted && is_compressible_type(*named_type)) {
            response.content_type = *named_type;
            response.encoding = ContentEncoding::brotli;
            response.body = std::string_view(reinterpret_cast<const char*>(stream->data()), stream->size());
            return response;
        }
        // Media the encoder could not shrink lie in the table as they are: served from there, uncopied.
        if (const auto stored = brotli_stored_bytes(*stream); stored && !is_page) {
            response.body = std::string_view(reinterpret_cast<const char*>(stored->data()), stored->size());
            response.content_type =
                named_type ? std::string(*named_type) : content_type_for(candidate, response.body);
            return response;
        }

        // Everything else is decompressed, through the cache. A stream that fails to decode is an
        // internal error, not a 404.
        auto body = decoded(candidate, *stream);
        if (!body) return fail(ErrorCode::internal, "the asset " + candidate + " does not decode");
        response.content_type = named_type ? std::string(*named_type) : content_type_for(candidate, *body);
        if (is_page) {
            // The secured page is a fresh string per request, and owner keeps whichever body is
            // served alive for as long as the response holds it.
            auto page = secure_html(*body, m_global_hashes, m_table.page_script_hashes(candidate));
            body = std::make_shared<const std::string>(std::move(page.body));
            response.content_security_policy = std::move(page.policy);
        }
        response.body = *body;
        response.owner = std::move(body);
        return response;
    }
    return fail(ErrorCode::not_found, "no asset answers " + std::string(request_path));
}

AssetServer::Body AssetServer::decoded(std::string_view key, std::span<const std::uint8_t> stream) const {
    {
        std::lock_guard lock(m_cache.mutex);
        if (const auto it = m_cache.index.find(std::string(key)); it != m_cache.index.end()) {
            // A hit moves its entry to the front without copying. The list front is the most
            // recently used entry, and the back is evicted first.
            m_cache.entries.splice(m_cache.entries.begin(), m_cache.entries, it->second);
            return it->second->second;
        }
    }
    // Decompression runs outside the lock, so two threads missing the same key may both decode it.
    // The contains check keeps the first stored copy, and each thread returns its own.
    auto decompressed = brotli_decompress(stream);
    if (!decompressed) return nullptr;
    auto body = std::make_shared<const std::string>(std::move(*decompressed));
    if (body->size() <= cache_limit_bytes / 2) {
        std::lock_guard lock(m_cache.mutex);
        if (!m_cache.index.contains(std::string(key))) {
            m_cache.entries.emplace_front(std::string(key), body);
            m_cache.index.emplace(std::string(key), m_cache.entries.begin());
            m_cache.bytes += body->size();
            // Eviction stops once the cache is within 96 MiB. The new entry, at the front and at
            // most half the limit, is never the one removed.
            while (m_cache.bytes > cache_limit_bytes) {
                auto& oldest = m_cache.entries.back();
                m_cache.bytes -= oldest.second->size();
                m_cache.index.erase(oldest.first);
                m_cache.entries.pop_back();
            }
        }
    }
    return body;
}

}  // namespace lumo
