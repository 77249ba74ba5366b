/*
 * Exercises the custom scheme that serves the bundled site: its origin string, and path_on_origin,
 * which extracts the path of an address only when the address is on that origin. It also covers
 * answer_scheme_request, which runs that path through an AssetServer built from the fixture site.
 * An answer carries a table key, a content type, an encoding and a body, and a page also carries a
 * content security policy. Traversal attempts and misses are expected to fall back to the landing
 * page, while addresses on another host are refused with not_found.
 */
#include "lumo/asset_scheme.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "test_context.hpp"

namespace {

// Reads a fixture file straight from disk in binary mode, so a served body can be compared byte
// for byte with what is stored.
std::string fixture_file(const std::string& path) {
    std::ifstream in(std::string(LUMO_FIXTURE_SITE) + path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(AssetScheme, TheOriginIsTheSchemeAndItsOneHost) {
    EXPECT_EQ(lumo::asset_scheme_origin(), "lumo://game");
}

struct PathCase {
    std::string_view uri;
    // Every accepted address yields at least "/", so an empty expected path can mark a refusal
    // without ambiguity.
    std::string_view path;  // empty: not on the origin
};

TEST(AssetScheme, TakesThePathOfAddressesOnTheOriginOnly) {
    // Query and fragment are dropped, and a bare origin, with or without a slash, maps to "/".
    // Percent escapes are kept as written. A longer host, a subdomain, a port, user info, another
    // scheme or an upper-case scheme all count as off the origin.
    const PathCase cases[] = {
        {"lumo://game/game/index.html", "/game/index.html"},
        {"lumo://game", "/"},
        {"lumo://game/", "/"},
        {"lumo://game?locale=de-DE", "/"},
        {"lumo://game/game/index.html?locale=de-DE#top", "/game/index.html"},
        {"lumo://game/assets/a.mp3#t=2", "/assets/a.mp3"},
        {"lumo://game/assets/read%20me.txt?v=1", "/assets/read%20me.txt"},
        {"lumo://gamer/index.html", ""},
        {"lumo://game.evil.test/index.html", ""},
        {"lumo://game:80/index.html", ""},
        {"lumo://user@game/index.html", ""},
        {"lumo://other/game/index.html", ""},
        {"http://game/index.html", ""},
        {"LUMO://game/index.html", ""},
        {"", ""},
    };
    for (const auto& [uri, path] : cases) {
        const auto taken = lumo::path_on_origin(uri, "lumo://game");
        // Refusals carry not_found, the same code answer_scheme_request gives for another host
        // further down.
        if (path.empty()) {
            ASSERT_FALSE(taken) << uri;
            EXPECT_EQ(taken.error().code, lumo::ErrorCode::not_found) << uri;
        } else {
            ASSERT_TRUE(taken) << uri;
            EXPECT_EQ(*taken, path) << uri;
        }
    }
}

struct AnswerCase {
    std::string_view uri;
    std::string_view key;
    std::string_view type;
};

TEST(AssetScheme, AnswersByTheServingRulesWithTheirTypes) {
    // The second constructor argument is left empty, so the server is built from the fixture site
    // alone.
    const lumo::AssetServer server(lumo::assets::fixture_site(), {});
    // For a directory path, index.html is appended to form the key. Query and fragment are
    // ignored, and percent escapes are decoded into the key, so read%20me.txt becomes "read
    // me.txt". A path missing from the table, whether it holds plain or escaped .. segments, is
    // answered with /index.html as text/html.
    const AnswerCase cases[] = {
        {"lumo://game/game/index.html", "/game/index.html", "text/html"},
        {"lumo://game/game/index.html?locale=ru-RU", "/game/index.html", "text/html"},
        {"lumo://game/", "/index.html", "text/html"},
        {"lumo://game/legal/", "/legal/index.html", "text/html"},
        {"lumo://game/assets/game/main-4d5e6f.js?x#y", "/assets/game/main-4d5e6f.js", "text/javascript"},
        {"lumo://game/assets/site-1a2b3c.css", "/assets/site-1a2b3c.css", "text/css"},
        {"lumo://game/assets/icon-1a2b3c.svg", "/assets/icon-1a2b3c.svg", "image/svg+xml"},
        {"lumo://game/assets/photo-1a2b3c.webp", "/assets/photo-1a2b3c.webp", "image/webp"},
        {"lumo://game/assets/clip-1a2b3c.mp3", "/assets/clip-1a2b3c.mp3", "audio/mpeg"},
        {"lumo://game/assets/film-1a2b3c.mp4", "/assets/film-1a2b3c.mp4", "video/mp4"},
        {"lumo://game/assets/read%20me.txt", "/assets/read me.txt", "text/plain"},
        // Nothing lies outside the table: climbing out lands on a key it lacks, hence the landing page.
        {"lumo://game/../../etc/passwd", "/index.html", "text/html"},
        {"lumo://game/assets/%2e%2e/%2e%2e/etc/passwd", "/index.html", "text/html"},
        {"lumo://game/assets/..%2F..%2Fgame/index.html", "/index.html", "text/html"},
        {"lumo://game/assets/missing-0000.webp", "/index.html", "text/html"},
    };
    for (const auto& [uri, key, type] : cases) {
        const auto answer = lumo::answer_scheme_request(server, uri, lumo::asset_scheme_origin());
        ASSERT_TRUE(answer) << uri;
        EXPECT_EQ(answer->key, key) << uri;
        EXPECT_EQ(answer->content_type, type) << uri;
        // Every answer in the table uses identity encoding, and is_page holds exactly for the HTML
        // answers.
        EXPECT_EQ(answer->encoding, lumo::ContentEncoding::identity) << uri;
        EXPECT_EQ(answer->is_page(), type == "text/html") << uri;
    }
}

TEST(AssetScheme, GivesTheStoredBytesDecodedAndPagesTheirPolicy) {
    const lumo::AssetServer server(lumo::assets::fixture_site(), {});
    // The film's body must match the stored bytes and carry no policy. The page must get a policy
    // that allows media from itself, data and blob URLs, and its body must no longer contain the
    // style nonce placeholder.
    const auto film =
        lumo::answer_scheme_request(server, "lumo://game/assets/film-1a2b3c.mp4", "lumo://game");
    ASSERT_TRUE(film);
    EXPECT_EQ(film->body, fixture_file("/assets/film-1a2b3c.mp4"));
    EXPECT_FALSE(film->content_security_policy);

    const auto page = lumo::answer_scheme_request(server, "lumo://game/game/index.html", "lumo://game");
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->content_security_policy);
    EXPECT_NE(page->content_security_policy->find("media-src 'self' data: blob:"), std::string::npos);
    EXPECT_EQ(page->body.find(lumo::style_nonce_placeholder), std::string_view::npos);
}

TEST(AssetScheme, RefusesAnotherHostRatherThanServingIt) {
    const lumo::AssetServer server(lumo::assets::fixture_site(), {});
    // Both a different host and a host that merely begins with game must fail outright. Unknown
    // paths fall back to the landing page, but these must not.
    for (const std::string_view uri : {"lumo://elsewhere/game/index.html", "lumo://game.evil.test/"}) {
        const auto answer = lumo::answer_scheme_request(server, uri, "lumo://game");
        ASSERT_FALSE(answer) << uri;
        EXPECT_EQ(answer.error().code, lumo::ErrorCode::not_found) << uri;
    }
}

}  // namespace
