/*
 * Tests that request paths turn into asset keys and that AssetServer serves the right bytes for
 * them from the fixture table. asset_key_for_path normalizes a raw path by percent-decoding it,
 * trimming slashes and replacing invalid UTF-8. serve then looks the key up, logs each fallback it
 * tries, and ends on the landing page when nothing matches. Bodies are compared byte for byte with
 * the fixture files on disk. Brotli entries are either decoded into a buffer the response owns, or
 * viewed in place when the stream holds its bytes stored.
 */
#include <gtest/gtest.h>

#include <brotli/encode.h>

#include <fstream>
#include <random>
#include <sstream>

#include "lumo/log.hpp"
#include "lumo/serving.hpp"
#include "test_context.hpp"

namespace {

using lumo::AssetServer;

// Reads a fixture file in binary from the folder named by LUMO_FIXTURE_SITE, so it can be compared
// with a served body; a missing file gives an empty string.
std::string fixture_file(const std::string& path) {
    std::ifstream in(std::string(LUMO_FIXTURE_SITE) + path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Collects the log lines written while it lives.
class LogCapture {
  public:
    // Keeps only debug lines, because the fallback messages checked below are logged at that
    // level.
    LogCapture() {
        lumo::set_log_sink([this](lumo::LogLevel level, std::string_view line) {
            if (level == lumo::LogLevel::debug) lines.emplace_back(line);
        });
    }
    // The sink captures this object, so it must be cleared before lines is destroyed; otherwise
    // later log calls would write into a dead vector.
    ~LogCapture() { lumo::set_log_sink(nullptr); }
    std::vector<std::string> lines;
};

// Each pair is a raw request path and the key it must normalize to; \xEF\xBF\xBD is the UTF-8 form
// of U+FFFD, which takes the place of each bad byte.
TEST(AssetKey, FollowsThePathRules) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"/", "/index.html"},
        {"", "/index.html"},
        {"/legal", "/legal"},
        {"/legal/", "/legal"},
        {"/game/index.html", "/game/index.html"},
        {"/assets/read%20me.txt", "/assets/read me.txt"},
        {"/assets/%C3%BC.txt", "/assets/\xC3\xBC.txt"},
        {"/a%2Fb", "/a/b"},
        {"/100%", "/100%"},                 // a lone "%" stays
        {"/%zz%4", "/%zz%4"},               // so do "%" without two hex digits
        {"//", "/"},                        // one trailing "/" removed, then one leading
        {"/%FF.txt", "/\xEF\xBF\xBD.txt"},  // invalid UTF-8 replaced, not rejected
        {"/%C3.txt", "/\xEF\xBF\xBD.txt"},  // a cut-off sequence
        {"/%E2%82", "/\xEF\xBF\xBD"},       // a cut-off sequence at the end
        {"/%ED%A0%80", "/\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // an encoded surrogate: three bad bytes
        {"/%F0%9F%98%80", "/\xF0\x9F\x98\x80"},                   // a valid four-byte sequence
    };
    // Streaming the path into the failure message names the case that broke.
    for (const auto& [path, key] : cases) EXPECT_EQ(lumo::asset_key_for_path(path), key) << path;
}

// Covers the whole lookup: the normalized key, the ".html" and "/index.html" fallbacks, and the
// landing page when no key matches. Traversal and NUL paths must end on "/index.html" rather than
// outside the table.
TEST(Serving, AnswersEachRequestWithTheRightKey) {
    const AssetServer server(lumo::assets::fixture_site(), {});
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"/", "/index.html"},  // the landing page, not the player
        {"/index.html", "/index.html"},
        {"/game/", "/game/index.html"},
        {"/legal", "/legal/index.html"},                 // second fallback
        {"/legal/", "/legal/index.html"},                // trailing "/" removed first
        {"/legal/index", "/legal/index.html"},           // first fallback
        {"/assets/missing-0a0b0c.webp", "/index.html"},  // a missing picture gives the landing page
        {"/assets/read%20me.txt", "/assets/read me.txt"},
        {"/assets/app-1a2b3c.js", "/assets/app-1a2b3c.js"},
        {"/assets/%FF", "/index.html"},
        // Hostile paths stay inside the table.
        {"/../etc/passwd", "/index.html"},
        {"/%2E%2E/%2E%2E/etc/passwd", "/index.html"},
        {"/assets/..%2F..%2Fsecret", "/index.html"},
        {"/%00", "/index.html"},
    };
    for (const auto& [path, key] : cases) {
        const auto response = server.serve(path);
        // ASSERT rather than EXPECT, because response is dereferenced on the next line.
        ASSERT_TRUE(response) << path;
        EXPECT_EQ(response->key, key) << path;
    }
}

TEST(Serving, GivesTheFileItselfDecoded) {
    const AssetServer server(lumo::assets::fixture_site(), {});
    const auto script = server.serve("/assets/app-1a2b3c.js");
    ASSERT_TRUE(script);
    EXPECT_EQ(script->body, fixture_file("/assets/app-1a2b3c.js"));
    // Only checks that the script response leaves content_security_policy unset.
    EXPECT_FALSE(script->content_security_policy);

    // A missing picture still gets an answer: the landing page, recognised by its content type and
    // its heading.
    const auto landing = server.serve("/assets/missing-0a0b0c.webp");
    ASSERT_TRUE(landing);
    EXPECT_EQ(landing->content_type, "text/html");
    EXPECT_NE(landing->body.find("<h1>Wendelmoor</h1>"), std::string::npos);
}

// "/legal" misses twice before it hits, and each miss must log exactly one line naming the key it
// tried and the key it tries next.
TEST(Serving, NotesEachFallbackInTheDebugLog) {
    const AssetServer server(lumo::assets::fixture_site(), {});
    LogCapture log;
    ASSERT_TRUE(server.serve("/legal"));
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"asset /legal not found, falling back to /legal.html",
                                        "asset /legal.html not found, falling back to /legal/index.html"}));
    // Cleared so that the next check sees only the lines of the second request: a direct hit must
    // log nothing.
    log.lines.clear();
    ASSERT_TRUE(server.serve("/assets/app-1a2b3c.js"));
    EXPECT_TRUE(log.lines.empty());
}

// Two requests for one compressed asset must give equal bodies that match the file on disk.
TEST(Serving, RepeatedRequestsGiveTheSameBytes) {
    const AssetServer server(lumo::assets::fixture_site(), {});
    const auto first = server.serve("/assets/clip-1a2b3c.mp3");
    const auto second = server.serve("/assets/clip-1a2b3c.mp3");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->body, fixture_file("/assets/clip-1a2b3c.mp3"));
    EXPECT_EQ(second->body, first->body);
}

// The buffer is the input size plus 1024 bytes so it can hold data that does not shrink together
// with the stream's headers. size is passed in as the capacity and comes back as the encoded
// length, which the resize keeps.
std::vector<std::uint8_t> brotli_encoded(const std::string& bytes) {
    std::vector<std::uint8_t> out(bytes.size() + 1024);
    std::size_t size = out.size();
    BrotliEncoderCompress(11, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                          reinterpret_cast<const std::uint8_t*>(bytes.data()), &size, out.data());
    out.resize(size);
    return out;
}

std::string noise(std::size_t size) {
    // A fixed seed makes the noise the same on every run. Random bytes do not compress, so the
    // encoder stores them as they are.
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    // char() keeps only the low 8 bits of each 32-bit draw.
    for (auto& byte : bytes) byte = char(random());
    return bytes;
}

TEST(Serving, StoredBrotliStreamsGiveTheirBytesAsTheyAre) {
    const std::string media = noise(70000);
    const auto stored = brotli_encoded(media);
    const auto bytes = lumo::brotli_stored_bytes(stored);
    ASSERT_TRUE(bytes) << "the encoder stores what it cannot shrink";
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), media);
    // The two bounds checks prove that the returned bytes point inside stored itself, not into a
    // copy.
    EXPECT_GE(bytes->data(), stored.data());
    EXPECT_LT(bytes->data(), stored.data() + stored.size());

    // Anything else is decoded; and what is taken as stored must be what a decoder gives.
    auto truncated = stored;
    // Each mutated copy below changes one byte or one length, and every one of them must be
    // refused.
    truncated.pop_back();
    auto trailing = stored;
    trailing.push_back(0);
    auto not_last = stored;
    // Zeroing the final byte gives the "no last block" case.
    not_last.back() = 0;
    auto padded = stored;
    // bytes->data() - stored.data() is the offset at which the stored bytes begin; the byte just
    // before it holds padding bits, one of which is set here.
    padded[std::size_t(bytes->data() - stored.data()) - 1] |= 0x80;  // a padding bit before the bytes
    const std::pair<std::string_view, std::vector<std::uint8_t>> cases[] = {
        {"compressible", brotli_encoded(std::string(70000, 'a'))},
        {"empty input", brotli_encoded("")},
        {"truncated", truncated},
        {"trailing byte", trailing},
        {"no last block", not_last},
        {"padding set", padded},
        {"nothing", {}},
    };
    // If a case were wrongly taken as stored, its bytes are also compared with a real decoder's
    // output to show how they differ. The closing EXPECT_FALSE still fails every such case.
    for (const auto& [name, stream] : cases) {
        const auto taken = lumo::brotli_stored_bytes(stream);
        if (taken) {
            const auto decoded = lumo::brotli_decompress(stream);
            ASSERT_TRUE(decoded) << name;
            EXPECT_EQ(std::string(taken->begin(), taken->end()), *decoded) << name;
        }
        EXPECT_FALSE(taken) << name;
    }
}

// "owner" empty means the body is a view into the table's own Brotli stream. The two pointer
// checks prove that the view lies inside that stream.
TEST(Serving, MediaComeFromTheTableUncopied) {
    const AssetServer server(lumo::assets::fixture_site(), {});
    const auto film = server.serve("/assets/film-1a2b3c.mp4");  // random bytes: Brotli stores them
    ASSERT_TRUE(film);
    const auto stream = lumo::assets::fixture_site().find("/assets/film-1a2b3c.mp4");
    ASSERT_TRUE(stream);
    EXPECT_FALSE(film->owner) << "no decoded copy";
    EXPECT_GE(static_cast<const void*>(film->body.data()), static_cast<const void*>(stream->data()));
    EXPECT_LE(static_cast<const void*>(film->body.data() + film->body.size()),
              static_cast<const void*>(stream->data() + stream->size()));
    EXPECT_EQ(film->body, fixture_file("/assets/film-1a2b3c.mp4"));
    EXPECT_EQ(film->content_type, "video/mp4");

    // These assets compress, so their bodies must come from a decoded buffer that the response
    // owns.
    for (const std::string_view path : {"/assets/clip-1a2b3c.mp3", "/assets/app-1a2b3c.js"}) {
        const auto compressed = server.serve(path);
        ASSERT_TRUE(compressed) << path;
        EXPECT_TRUE(compressed->owner) << path << " is decoded";
        EXPECT_EQ(compressed->body, fixture_file(std::string(path))) << path;
    }
}

// Very long, binary, lone "%" and query-only paths must all fall back to the landing page.
TEST(Serving, MisuseDoesNotCrash) {
    const AssetServer server(lumo::assets::fixture_site(), {});
    const std::string long_path(100000, 'a');
    // The explicit length 5 keeps the embedded NUL; without it the string would stop after "/".
    const std::string binary("/\0\x01\xff%", 5);
    for (const std::string& path :
         {long_path, binary, std::string("%"), std::string("%%%%"), std::string("?x=1")}) {
        const auto response = server.serve(path);
        ASSERT_TRUE(response);
        EXPECT_EQ(response->key, "/index.html");
    }
    EXPECT_FALSE(lumo::brotli_decompress(std::vector<std::uint8_t>{0xde, 0xad, 0xbe, 0xef}));
    EXPECT_FALSE(lumo::brotli_decompress({}));
    EXPECT_FALSE(lumo::assets::fixture_site().find(""));
    // The trailing NUL makes this key 12 bytes long, so it must not match "/index.html": lookups
    // compare the full length.
    EXPECT_FALSE(lumo::assets::fixture_site().find(std::string_view("/index.html\0", 12)));
}

// With no records there is no landing page to fall back on, so even "/" fails with not_found.
TEST(Serving, WithoutALandingPageMissingPathsAreNotFound) {
    static constexpr std::array<lumo::AssetRecord, 0> no_records{};
    static constexpr std::array<std::uint64_t, 1> displacements{0};
    const lumo::AssetTable empty(nullptr, no_records, displacements, 1, {});
    const AssetServer server(empty, {});
    const auto response = server.serve("/");
    ASSERT_FALSE(response);
    EXPECT_EQ(response.error().code, lumo::ErrorCode::not_found);
}

}  // namespace
