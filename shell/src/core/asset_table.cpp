/*
 * Looks up the embedded assets and unpacks their Brotli-compressed bytes. find() locates a key in
 * two hashing steps: the seed picks a bucket, and that bucket's displacement picks the one slot
 * whose key is compared. brotli_stored_bytes() recognises streams that hold their data
 * uncompressed and returns a view of those bytes without decoding. brotli_decompress() runs the
 * Brotli library's decoder for the rest.
 */
#include "lumo/asset_table.hpp"

#include <algorithm>

#include <brotli/decode.h>

namespace lumo {
namespace {

// Reads a Brotli stream's bits, least significant first.
class BitReader {
  public:
    explicit BitReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    // When fewer than `count` bits remain, it fails without moving. take(0) gives 0, which lets
    // align() succeed on a byte boundary.
    std::optional<std::uint32_t> take(unsigned count) {
        if (m_position + count > m_bytes.size() * 8) return std::nullopt;
        std::uint32_t value = 0;
        for (unsigned i = 0; i < count; ++i, ++m_position) {
            value |= std::uint32_t((m_bytes[m_position / 8] >> (m_position % 8)) & 1u) << i;
        }
        return value;
    }
    // Skips to the next byte; the skipped bits must be zero.
    bool align() {
        const unsigned padding = (8 - m_position % 8) % 8;
        return take(padding) == 0u;
    }
    std::size_t byte_position() const { return m_position / 8; }
    void skip_bytes(std::size_t count) { m_position += count * 8; }
    // A partly read byte counts as used, because the position is rounded up to the next whole
    // byte.
    std::size_t bytes_left() const { return m_bytes.size() - (m_position + 7) / 8; }

  private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
};

// The window size field: 1, 4 or 7 bits. Only the large-window escape is refused.
bool skip_window_bits(BitReader& bits) {
    // A first bit of 0 is the 1-bit form. Otherwise a nonzero 3-bit value ends the 4-bit form, and
    // a zero one is followed by 3 more bits, where only the value 1 is refused.
    if (bits.take(1) == 0u) return true;
    const auto wide = bits.take(3);
    if (!wide) return false;
    if (*wide != 0) return true;
    const auto narrow = bits.take(3);
    return narrow && *narrow != 1;
}

}  // namespace

std::string_view AssetTable::key_at(std::size_t index) const {
    const AssetRecord& record = m_entries[index];
    return {reinterpret_cast<const char*>(m_blob + record.key_offset), record.key_length};
}

std::optional<std::span<const std::uint8_t>> AssetTable::find(std::string_view key) const {
    // Without this check the modulo below would divide by zero.
    if (m_entries.empty() || m_displacements.empty()) return std::nullopt;
    const std::uint64_t bucket = asset_key_hash(key, m_seed) % m_displacements.size();
    const std::uint64_t slot = asset_key_hash(key, m_displacements[bucket]) % m_entries.size();
    // Every key maps to some slot, so a key absent from the table is caught only by comparing it
    // with the stored key.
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

std::optional<std::span<const std::uint8_t>> brotli_stored_bytes(std::span<const std::uint8_t> stream) {
    BitReader bits(stream);
    if (!skip_window_bits(bits)) return std::nullopt;
    // ISLAST = 0, MNIBBLES, MLEN - 1, ISUNCOMPRESSED = 1, then the bytes from the next byte on.
    if (bits.take(1) != 0u) return std::nullopt;
    const auto nibbles = bits.take(2);
    if (!nibbles || *nibbles == 3) return std::nullopt;  // 3: a metadata block
    // MNIBBLES 0, 1 or 2 means 4, 5 or 6 nibbles, so 16, 20 or 24 bits; e.g. nibbles 0 and a
    // 16-bit value of 99 give a 100-byte block.
    const auto length_less_one = bits.take(4 * (*nibbles + 4));
    if (!length_less_one || bits.take(1) != 1u || !bits.align()) return std::nullopt;
    const std::size_t length = std::size_t(*length_less_one) + 1;
    if (bits.bytes_left() < length) return std::nullopt;
    const std::size_t start = bits.byte_position();
    bits.skip_bytes(length);
    // ISLAST = 1, ISLASTEMPTY = 1, and nothing after that byte.
    if (bits.take(2) != 3u || !bits.align() || bits.bytes_left() != 0) return std::nullopt;
    return stream.subspan(start, length);
}

Result<std::string> brotli_decompress(std::span<const std::uint8_t> compressed) {
    BrotliDecoderState* state = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
    if (state == nullptr) return fail(ErrorCode::internal, "cannot create a Brotli decoder");

    std::string out;
    std::size_t available_in = compressed.size();
    const std::uint8_t* next_in = compressed.data();
    BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
    // Each pass fills at most the 64 KiB buffer and appends what it wrote, looping while the
    // decoder asks for more output room.
    while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
        std::uint8_t buffer[1 << 16];
        std::size_t available_out = sizeof buffer;
        std::uint8_t* next_out = buffer;
        result =
            BrotliDecoderDecompressStream(state, &available_in, &next_in, &available_out, &next_out, nullptr);
        out.append(reinterpret_cast<const char*>(buffer), sizeof buffer - available_out);
    }
    BrotliDecoderDestroyInstance(state);
    // NEEDS_MORE_INPUT means the stream was cut short, and leftover input means bytes followed its
    // end; both are refused.
    if (result != BROTLI_DECODER_RESULT_SUCCESS || available_in != 0) {
        return fail(ErrorCode::internal, "a stored asset is not a complete Brotli stream");
    }
    return out;
}

}  // namespace lumo
