#pragma once

// The compiled-in asset table. tools/pack generates, per packed folder, one source file with the entry
// records and a perfect-hash displacement table, and one assembler file that links the Brotli streams
// (and the keys) in as a single blob.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lumo/result.hpp"

namespace lumo {

// Hash used by both the packer and the lookup (FNV-1a, then a splitmix64 finish).
constexpr std::uint64_t asset_key_hash(std::string_view key, std::uint64_t seed) {
    std::uint64_t h = 0xcbf29ce484222325ULL ^ seed;
    for (const char c : key) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 0x100000001b3ULL;
    }
    h += 0x9e3779b97f4a7c15ULL;
    h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ULL;
    h = (h ^ (h >> 27)) * 0x94d049bb133111ebULL;
    return h ^ (h >> 31);
}

// One entry; offsets point into the blob. Keys and values carry explicit lengths.
struct AssetRecord {
    std::uint64_t key_offset;
    std::uint32_t key_length;
    std::uint64_t value_offset;
    std::uint64_t value_length;  // the Brotli stream's length
};

// The hashes of one HTML page's own inline scripts ('sha256-…', quoted).
struct PageScriptHashes {
    std::string_view key;
    std::span<const std::string_view> hashes;
};

class AssetTable {
  public:
    // Lookup: bucket = hash(key, seed) % buckets; slot = hash(key, displacement[bucket]) % entries.
    constexpr AssetTable(const unsigned char* blob, std::span<const AssetRecord> entries,
                         std::span<const std::uint64_t> displacements, std::uint64_t seed,
                         std::span<const PageScriptHashes> page_hashes)
        : m_blob(blob),
          m_entries(entries),
          m_displacements(displacements),
          m_seed(seed),
          m_page_hashes(page_hashes) {}

    std::size_t size() const { return m_entries.size(); }
    std::string_view key_at(std::size_t index) const;

    // The Brotli stream stored under `key`, in constant time.
    std::optional<std::span<const std::uint8_t>> find(std::string_view key) const;

    // Hashes of the page's own inline scripts; empty for keys that have none.
    std::span<const std::string_view> page_script_hashes(std::string_view key) const;

  private:
    const unsigned char* m_blob;
    std::span<const AssetRecord> m_entries;
    std::span<const std::uint64_t> m_displacements;
    std::uint64_t m_seed;
    std::span<const PageScriptHashes> m_page_hashes;
};

// Decodes one Brotli stream.
Result<std::string> brotli_decompress(std::span<const std::uint8_t> compressed);

// The bytes a Brotli stream holds as they are, when it is one uncompressed meta-block and the empty
// last one (what the encoder writes for media that do not compress): they can be served without
// decoding or copying. Nothing for any other stream.
std::optional<std::span<const std::uint8_t>> brotli_stored_bytes(std::span<const std::uint8_t> stream);

namespace assets {
// The front end's build output, packed at build time.
const AssetTable& game();
}  // namespace assets

}  // namespace lumo
