#include "lumo/asset_table.hpp"

#include <algorithm>

#include <brotli/decode.h>

namespace lumo {

std::string_view AssetTable::key_at(std::size_t index) const {
    const AssetRecord& record = m_entries[index];
    return {reinterpret_cast<const char*>(m_blob + record.key_offset), record.key_length};
}

std::optional<std::span<const std::uint8_t>> AssetTable::find(std::string_view key) const {
    if (m_entries.empty() || m_displacements.empty()) return std::nullopt;
    const std::uint64_t bucket = asset_key_hash(key, m_seed) % m_displacements.size();
    const std::uint64_t slot = asset_key_hash(key, m_displacements[bucket]) % m_entries.size();
    if (key_at(slot) != key) return std::nullopt;
    const AssetRecord& record = m_entries[slot];
    return std::span<const std::uint8_t>(m_blob + record.value_offset, record.value_length);
}

std::span<const std::string_view> AssetTable::page_script_hashes(std::string_view key) const {
    // A handful of pages: a linear scan is the simplest constant-size lookup.
    const auto it = std::ranges::find(m_page_hashes, key, &PageScriptHashes::key);
    if (it == m_page_hashes.end()) return {};
    return it->hashes;
}

Result<std::string> brotli_decompress(std::span<const std::uint8_t> compressed) {
    BrotliDecoderState* state = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
    if (state == nullptr) return fail(ErrorCode::internal, "cannot create a Brotli decoder");

    std::string out;
    std::size_t available_in = compressed.size();
    const std::uint8_t* next_in = compressed.data();
    BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
    while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
        std::uint8_t buffer[1 << 16];
        std::size_t available_out = sizeof buffer;
        std::uint8_t* next_out = buffer;
        result =
            BrotliDecoderDecompressStream(state, &available_in, &next_in, &available_out, &next_out, nullptr);
        out.append(reinterpret_cast<const char*>(buffer), sizeof buffer - available_out);
    }
    BrotliDecoderDestroyInstance(state);
    if (result != BROTLI_DECODER_RESULT_SUCCESS || available_in != 0) {
        return fail(ErrorCode::internal, "a stored asset is not a complete Brotli stream");
    }
    return out;
}

}  // namespace lumo
