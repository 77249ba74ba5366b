/*
 * Checks the table that pack produced at build time from the LUMO_PACK_FIXTURE folder. Every file
 * on disk must decode to identical bytes, and the table must hold exactly those keys. Lookups must
 * be exact. HTML pages must carry their inline scripts' CSP hashes. Brotli must round-trip random
 * bytes of several sizes and refuse a truncated stream. pack_assets and list_files must fail on
 * bad input.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "lumo/asset_table.hpp"
#include "lumo/encoding.hpp"
#include "pack_assets.hpp"

namespace lumo::assets {
const AssetTable& pack_fixture();
}

namespace {

namespace fs = std::filesystem;

// No error check is done here: an unreadable file gives an empty string, which then shows up as a
// failed comparison.
std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PackRoundTrip, EveryFileComesBackByteIdentical) {
    const fs::path folder = LUMO_PACK_FIXTURE;
    const auto& table = lumo::assets::pack_fixture();
    std::set<std::string> keys_on_disk;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        // The key is built as the packer builds it: "/" plus the relative path with forward
        // slashes, so it matches on every platform.
        const std::string key = "/" + entry.path().lexically_relative(folder).generic_string();
        keys_on_disk.insert(key);
        const auto stream = table.find(key);
        ASSERT_TRUE(stream) << key;
        const auto decoded = lumo::brotli_decompress(*stream);
        ASSERT_TRUE(decoded) << key;
        EXPECT_EQ(*decoded, read(entry.path())) << key;
    }
    // Equal counts plus equal key sets show the table holds no extra keys and no key twice.
    ASSERT_EQ(table.size(), keys_on_disk.size());
    std::set<std::string> keys_in_table;
    for (std::size_t i = 0; i < table.size(); ++i) keys_in_table.emplace(table.key_at(i));
    EXPECT_EQ(keys_in_table, keys_on_disk);
    // Confirms the fixture really covers nested folders, a space in a name and a non-ASCII UTF-8
    // name.
    EXPECT_TRUE(keys_on_disk.contains("/nested/deeper/noise.bin"));
    EXPECT_TRUE(keys_on_disk.contains("/name with space.txt"));
    EXPECT_TRUE(keys_on_disk.contains("/\xC3\xBCmlaut.txt"));
}

TEST(PackRoundTrip, AMissingKeyIsNotFound) {
    const auto& table = lumo::assets::pack_fixture();
    for (const std::string_view key :
         {"/missing.txt", "empty.txt", "/EMPTY.TXT", "/nested", "/nested/", "", "/"}) {
        EXPECT_FALSE(table.find(key)) << key;
    }
}

TEST(PackRoundTrip, PagesCarryTheHashesOfTheirInlineScripts) {
    const auto& table = lumo::assets::pack_fixture();
    const auto hashes = table.page_script_hashes("/page.html");
    ASSERT_EQ(hashes.size(), 2u);
    // Each hash covers the script text exactly, including its surrounding newlines and
    // indentation, in page order. Non-HTML and missing keys give an empty list.
    EXPECT_EQ(hashes[0], lumo::csp_sha256_source("\n      window.first = 1;\n    "));
    EXPECT_EQ(hashes[1], lumo::csp_sha256_source("\n      window.second = 2;\n    "));
    EXPECT_TRUE(table.page_script_hashes("/empty.txt").empty());
    EXPECT_TRUE(table.page_script_hashes("/missing.html").empty());
}

TEST(Brotli, CompressesAndDecodesAnyBytes) {
    std::mt19937 random(11);
    // A fixed seed keeps the random bytes reproducible; size 0 checks that empty input round-trips
    // too.
    for (const std::size_t size : {0u, 1u, 1000u, 200000u}) {
        std::string bytes(size, '\0');
        for (auto& b : bytes) b = char(random());
        const auto compressed = lumo::pack::brotli_compress(bytes);
        ASSERT_TRUE(compressed);
        const auto decoded = lumo::brotli_decompress(
            std::span(reinterpret_cast<const std::uint8_t*>(compressed->data()), compressed->size()));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(*decoded, bytes);
    }
}

TEST(Brotli, ATruncatedStreamIsAnError) {
    const auto compressed = lumo::pack::brotli_compress(std::string(5000, 'x') + "end");
    // The size guard makes sure there are two bytes to cut; losing the stream's last two bytes
    // must be reported as an error, not decoded.
    ASSERT_TRUE(compressed && compressed->size() > 2);
    const auto cut =
        std::span(reinterpret_cast<const std::uint8_t*>(compressed->data()), compressed->size() - 2);
    EXPECT_FALSE(lumo::brotli_decompress(cut));
}

TEST(PackAssets, MisuseFailsCleanly) {
    // A missing input folder and the table name "Bad-Name" must both be refused, and list_files
    // must fail on a folder that does not exist.
    EXPECT_FALSE(lumo::pack::pack_assets(
        {.input = "/nonexistent/folder", .name = "x", .output = "/tmp", .cache = {}}));
    EXPECT_FALSE(lumo::pack::pack_assets(
        {.input = LUMO_PACK_FIXTURE, .name = "Bad-Name", .output = "/tmp", .cache = {}}));
    EXPECT_FALSE(lumo::pack::list_files("/nonexistent/folder"));
}

}  // namespace
