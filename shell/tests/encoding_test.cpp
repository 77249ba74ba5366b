/*
 * Checks the encoding helpers against standard test vectors: base64_encode with padding, sha256 as
 * a 32-byte digest, and csp_sha256_source, which wraps a digest as a quoted policy hash source.
 */
#include <gtest/gtest.h>

#include "lumo/encoding.hpp"

namespace {

std::string hex(const std::array<std::uint8_t, 32>& digest) {
    // Writes each byte as two lower-case hex digits, high nibble first, so a 32-byte digest
    // becomes 64 characters.
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (const auto b : digest) (out += digits[b >> 4]) += digits[b & 15];
    return out;
}

TEST(Base64, EncodesTheStandardVectors) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe", "//4="},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(lumo::base64_encode(input), expected) << input;
}

TEST(Sha256, MatchesTheStandardVectors) {
    EXPECT_EQ(hex(lumo::sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(hex(lumo::sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Two blocks once padded.
    EXPECT_EQ(hex(lumo::sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(Sha256, GivesAFiftyThreeCharacterPolicySource) {
    const std::string source = lumo::csp_sha256_source("alert(1)");
    // The opening quote and sha256- take 8 characters, and 32 digest bytes take 44 base64
    // characters ending in one padding =. The closing quote adds 1, for 53 in all.
    EXPECT_EQ(source.size(), 53u);
    EXPECT_TRUE(source.starts_with("'sha256-"));
    EXPECT_TRUE(source.ends_with("='"));
}

}  // namespace
