/*
 * Pins down content_type_for, which picks a response type from a table key and its body, and
 * checks that AssetServer::serve attaches those types to fixture files. A known extension decides
 * first, regardless of letter case, even when the bytes look like another format. Only a key
 * without a known extension falls back to matching the body's leading bytes, and anything matching
 * neither gets application/octet-stream.
 */
#include <gtest/gtest.h>

#include "lumo/serving.hpp"
#include "test_context.hpp"

namespace {

using namespace std::string_view_literals;

TEST(ContentType, ExtensionFirstThenSignature) {
    struct Case {
        std::string_view key;
        std::string_view body;
        std::string_view type;
    };
    // The /assets.d/file row shows that a dot in a directory name is not taken as the file's
    // extension. The a.png row gives a body matching the a-without-extension WebP row, yet still
    // expects image/png.
    const Case cases[] = {
        // By extension: what the player depends on.
        {"/index.html", "<!doctype html>", "text/html"},
        {"/assets/main-1a.js", "export {}", "text/javascript"},
        {"/assets/site-1a.css", "body{}", "text/css"},
        {"/assets/icon-1a.svg", "<svg/>", "image/svg+xml"},
        {"/robots.txt", "User-agent: *", "text/plain"},
        {"/sitemap.xml", "<?xml version=\"1.0\"?>", "application/xml"},
        {"/assets/UPPER.JS", "x", "text/javascript"},
        {"/assets/no-extension", "x", "application/octet-stream"},
        {"/assets/odd.unknown", "x", "application/octet-stream"},
        {"/assets.d/file", "x", "application/octet-stream"},
        // The extension wins over whatever the first bytes look like.
        {"/data.json", "true"sv, "application/json"},
        {"/assets/list-1a.txt", "\xFF\xFB\x90\x00"sv, "text/plain"},
        {"/a.png", "RIFF\x10\0\0\0WEBPVP8 "sv, "image/png"},
        {"/assets/main-1a.js", "OggS"sv, "text/javascript"},
        // By signature only where the extension says nothing.
        {"/a.bin", "\x89PNG\r\n\x1A\n...."sv, "image/png"},
        {"/a.bin", "\xFF\xD8\xFF\xE0"sv, "image/jpeg"},
        {"/a", "RIFF\x10\0\0\0WEBPVP8 "sv, "image/webp"},
        {"/favicon", "\0\0\1\0\1\0"sv, "image/x-icon"},
        {"/a.bin", "ID3\x04\0"sv, "audio/mpeg"},
        {"/a.bin", "\xFF\xFB\x90\x00"sv, "audio/mpeg"},
        {"/a.bin",
         "\0\0\0\x20"
         "ftypisom"sv,
         "video/mp4"},
        {"/a.bin", "\x1A\x45\xDF\xA3"sv, "video/webm"},
        {"/a.bin", "wOF2\0\1\0\0"sv, "font/woff2"},
        {"/a.bin", "wOFF\0\1\0\0"sv, "font/woff"},
        {"/a.bin", "\0\1\0\0\0\x10"sv, "font/ttf"},
        {"/a.bin", "true\0\1"sv, "application/octet-stream"},  // "true" is text, not a font
        // Too short for any signature: the extension decides.
        {"/a.mp3", "I"sv, "audio/mpeg"},
        {"/a.webp", ""sv, "image/webp"},
    };
    for (const auto& c : cases) EXPECT_EQ(lumo::content_type_for(c.key, c.body), c.type) << c.key;
}

TEST(ContentType, ServedFilesCarryTheirTypes) {
    const lumo::AssetServer server(lumo::assets::fixture_site(), {});
    // The paths go through serve, so "/" is resolved to the index page before its type is chosen.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"/", "text/html"},
        {"/assets/app-1a2b3c.js", "text/javascript"},
        {"/assets/site-1a2b3c.css", "text/css"},
        {"/assets/icon-1a2b3c.svg", "image/svg+xml"},
        {"/assets/photo-1a2b3c.webp", "image/webp"},
        {"/assets/clip-1a2b3c.mp3", "audio/mpeg"},
    };
    for (const auto& [path, type] : cases) {
        // serve returns a result that is false on failure, so a missing fixture stops the loop
        // before its type is read.
        const auto response = server.serve(path);
        ASSERT_TRUE(response) << path;
        EXPECT_EQ(response->content_type, type) << path;
    }
}

}  // namespace
