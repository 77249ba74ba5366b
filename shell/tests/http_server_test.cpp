/*
 * Exercises the loopback HTTP server end to end over real sockets against the fixture site. Before
 * each test the fixture starts a server on a free port and offers get, which sends a well-formed
 * request with the right Host. Other tests write raw bytes through http_exchange and
 * parse_response to send malformed, pipelined or smuggled input. Helpers read fixture files from
 * disk and decode Brotli, so answers can be compared with the bytes on disk.
 */
#include <gtest/gtest.h>

#include <brotli/decode.h>

#include <fstream>
#include <future>
#include <sstream>

#include "lumo/http_server.hpp"
#include "raw_http.hpp"
#include "test_context.hpp"

namespace {

using lumo::testing::http_exchange;
using lumo::testing::parse_response;

std::string fixture_file(const std::string& path) {
    std::ifstream in(std::string(LUMO_FIXTURE_SITE) + path, std::ios::binary);
    std::ostringstream file;
    file << in.rdbuf();
    return file.str();
}

// Decodes into a fixed 1 MiB buffer. On any failure, including output larger than that, it returns
// a marker string instead, so the comparison with the expected file fails visibly.
std::string brotli_decoded(const std::string& compressed) {
    std::string out(1 << 20, '\0');
    std::size_t size = out.size();
    if (BrotliDecoderDecompress(compressed.size(), reinterpret_cast<const std::uint8_t*>(compressed.data()),
                                &size, reinterpret_cast<std::uint8_t*>(out.data())) !=
        BROTLI_DECODER_RESULT_SUCCESS) {
        return "(not Brotli)";
    }
    // size now holds the decoded length, so the buffer is cut down to it.
    out.resize(size);
    return out;
}

// SetUp asserts that start succeeded, so a failed start ends the test before any request is made.
// port is whatever start picked.
class LoopbackServer : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto started = server.start();
        ASSERT_TRUE(started);
        port = *started;
    }

    lumo::testing::RawResponse get(
        std::string_view target,
        std::initializer_list<std::pair<std::string_view, std::string_view>> headers = {},
        std::string_view method = "GET") const {
        return lumo::testing::get(port, target, headers, method);
    }
    // The exact Host value the server accepts; the Host test varies it byte by byte.
    std::string own_host() const { return "127.0.0.1:" + std::to_string(port); }

    lumo::AssetServer assets{lumo::assets::fixture_site(), {}};
    lumo::LoopbackServer server{assets};
    std::uint16_t port = 0;
};

TEST_F(LoopbackServer, ServesTheTableOnItsOrigin) {
    EXPECT_EQ(server.origin(), "http://" + own_host());
    const auto page = get("/legal/");
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.header("Content-Type"), "text/html");
    EXPECT_FALSE(page.header("Content-Security-Policy").empty());
    EXPECT_NE(page.body.find("Legal notice"), std::string::npos);

    // The query string is ignored when choosing the file, and scripts carry no
    // Content-Security-Policy, unlike pages.
    const auto script = get("/assets/app-1a2b3c.js?v=2");
    EXPECT_EQ(script.header("Content-Type"), "text/javascript");
    EXPECT_EQ(script.body, "export const ready = true;\n");
    EXPECT_EQ(script.header_count("Content-Security-Policy"), 0);

    // The target is percent-decoded before the lookup.
    EXPECT_EQ(get("/assets/read%20me.txt").body, "a file whose name holds a space\n");
}

TEST_F(LoopbackServer, ComparesTheHostHeaderByteForByte) {
    const std::string own = own_host();
    // Each entry differs from own_host in one way: another name, a missing or different port, a
    // trailing dot, an encoded colon, a leading zero, an appended encoded NUL or a control byte.
    const std::string foreign_hosts[] = {
        "evil.example",
        "localhost:" + std::to_string(port),
        "127.0.0.1",
        "127.0.0.1:" + std::to_string(port + 1),
        own + ".",
        "127.0.0.1%3A" + std::to_string(port),
        "127.0.0.1:" + std::to_string(port) + "%00evil",
        "127.0.0.1:0" + std::to_string(port),
        "127.0.0.1:" + std::to_string(port) + "\x01",
    };
    for (const auto& host : foreign_hosts) {
        const auto answer =
            parse_response(http_exchange(port, "GET / HTTP/1.1\r\nHost: " + host + "\r\n\r\n"));
        EXPECT_NE(answer.status, 200) << host;
        // A non-200 status is not enough: the body must not carry that text either.
        EXPECT_EQ(answer.body.find("Wendelmoor"), std::string::npos) << host;
    }
    EXPECT_EQ(parse_response(http_exchange(port, "GET / HTTP/1.1\r\nHost: evil.example\r\n\r\n")).status,
              421);
    const std::string line = "Host: " + own + "\r\n";
    // A missing Host is refused, and a repeated Host gives 421 even when both copies are right.
    // The last request shows that the exact value alone passes.
    EXPECT_NE(parse_response(http_exchange(port, "GET / HTTP/1.1\r\n\r\n")).status, 200);
    EXPECT_EQ(parse_response(http_exchange(port, "GET / HTTP/1.1\r\n" + line + line + "\r\n")).status, 421);
    EXPECT_EQ(
        parse_response(http_exchange(port, "GET / HTTP/1.1\r\n" + line + "Connection: close\r\n\r\n")).status,
        200);
}

TEST_F(LoopbackServer, AnswersOnlyGetAndHead) {
    // HEAD reports the full 4096-byte length yet sends no body.
    const auto head = get("/assets/clip-1a2b3c.mp3", {}, "HEAD");
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.header("Content-Length"), "4096");
    EXPECT_TRUE(head.body.empty());
    for (const std::string_view method : {"POST", "PUT", "DELETE", "OPTIONS", "PATCH"}) {
        // Each method is sent with Content-Length 0 and must get 405 with an Allow header naming
        // the two methods served.
        const auto answer = get("/", {{"Content-Length", "0"}}, method);
        EXPECT_EQ(answer.status, 405) << method;
        EXPECT_EQ(answer.header("Allow"), "GET, HEAD") << method;
    }
}

TEST_F(LoopbackServer, NeverTakesABodyForASecondRequest) {
    // A complete second request travels as the body of the first, with a Content-Length that
    // covers it exactly. Only one status line may come back, and never the legal page.
    const std::string smuggled = "GET /legal/ HTTP/1.1\r\nHost: " + own_host() + "\r\n\r\n";
    for (const std::string_view method : {"GET", "POST"}) {
        const std::string raw = http_exchange(
            port, std::string(method) + " / HTTP/1.1\r\nHost: " + own_host() +
                      "\r\nContent-Length: " + std::to_string(smuggled.size()) + "\r\n\r\n" + smuggled);
        EXPECT_EQ(raw.find("Legal notice"), std::string::npos) << method;
        std::size_t answers = 0;
        // Counting every status-line prefix catches a second answer anywhere in the raw bytes.
        for (auto at = raw.find("HTTP/1.1 "); at != std::string::npos; at = raw.find("HTTP/1.1 ", at + 1))
            ++answers;
        EXPECT_EQ(answers, 1u) << method;
    }
}

TEST_F(LoopbackServer, ServesSingleByteRanges) {
    const std::string clip = fixture_file("/assets/clip-1a2b3c.mp3");
    struct Case {
        std::string_view range;
        int status;
        std::string_view content_range;
        std::string expected_body;
    };
    const Case cases[] = {
        {"bytes=100-199", 206, "bytes 100-199/4096", clip.substr(100, 100)},
        {"bytes=4000-", 206, "bytes 4000-4095/4096", clip.substr(4000)},
        {"bytes=-10", 206, "bytes 4086-4095/4096", clip.substr(4086)},
        {"bytes=4000-999999", 206, "bytes 4000-4095/4096", clip.substr(4000)},  // end cut to the file
        {"bytes=-999999", 206, "bytes 0-4095/4096", clip},
        {"bytes=9000-9999", 416, "bytes */4096", ""},
        {"bytes=4096-", 416, "bytes */4096", ""},
        {"bytes=-0", 416, "bytes */4096", ""},
        // Several ranges, malformed ranges and other units: the whole file.
        {"bytes=0-0,2-2", 200, "", clip},
        {"bytes=0-1,0-1,0-1,0-1,0-1,0-1,0-1,0-1", 200, "", clip},
        {"bytes=-", 200, "", clip},
        {"bytes=5-2", 200, "", clip},
        {"bytes=a-b", 200, "", clip},
        {"pages=1-2", 200, "", clip},
    };
    for (const auto& c : cases) {
        const auto answer = get("/assets/clip-1a2b3c.mp3", {{"Range", c.range}});
        EXPECT_EQ(answer.status, c.status) << c.range;
        EXPECT_EQ(answer.header("Content-Range"), c.content_range) << c.range;
        EXPECT_EQ(answer.body, c.expected_body) << c.range;
        // Every case, whether 206, 416 or the whole file, keeps the file's audio/mpeg type.
        EXPECT_EQ(answer.header("Content-Type"), "audio/mpeg") << c.range;
    }
    // Accept-Ranges is advertised even on a request without a Range header.
    EXPECT_EQ(get("/assets/clip-1a2b3c.mp3").header("Accept-Ranges"), "bytes");

    // A film served straight from the table's bytes.
    const std::string film = fixture_file("/assets/film-1a2b3c.mp4");
    EXPECT_EQ(get("/assets/film-1a2b3c.mp4").body, film);
    // 60000 bytes starting at 1000 end at index 60999, so the whole requested span is served.
    const auto part = get("/assets/film-1a2b3c.mp4", {{"Range", "bytes=1000-60999"}});
    EXPECT_EQ(part.status, 206);
    EXPECT_EQ(part.body, film.substr(1000, 60000));
}

TEST_F(LoopbackServer, IfRangeWithoutAValidatorGivesTheWholeBody) {
    // No answer carries an ETag or Last-Modified, so no If-Range can match: a range asked for with one
    // would splice bytes of two different versions.
    const std::string clip = fixture_file("/assets/clip-1a2b3c.mp3");
    EXPECT_EQ(get("/assets/clip-1a2b3c.mp3").header("ETag"), "");
    EXPECT_EQ(get("/assets/clip-1a2b3c.mp3").header("Last-Modified"), "");
    // Even an empty or malformed If-Range turns the range off. The check after the loop shows that
    // the same range without If-Range still gives 206.
    for (const std::string_view validator :
         {"\"abc\"", "W/\"abc\"", "Wed, 21 Oct 2015 07:28:00 GMT", "", "garbage"}) {
        const auto answer =
            get("/assets/clip-1a2b3c.mp3", {{"Range", "bytes=100-199"}, {"If-Range", validator}});
        EXPECT_EQ(answer.status, 200) << validator;
        EXPECT_EQ(answer.header("Content-Range"), "") << validator;
        EXPECT_TRUE(answer.body == clip) << validator;
    }
    EXPECT_EQ(get("/assets/clip-1a2b3c.mp3", {{"Range", "bytes=100-199"}}).status, 206) << "without If-Range";
}

TEST_F(LoopbackServer, EveryAnswerIsForThisOriginOnly) {
    const std::string own = own_host();
    // Covers a full answer, a partial one, a 416, HEAD, a refused method and a foreign Host; each
    // must carry same-origin.
    const std::string requests[] = {
        lumo::testing::request(port, "/"),
        lumo::testing::request(port, "/assets/clip-1a2b3c.mp3", {{"Range", "bytes=0-9"}}),
        lumo::testing::request(port, "/assets/clip-1a2b3c.mp3", {{"Range", "bytes=9000-"}}),
        lumo::testing::request(port, "/", {}, "HEAD"),
        lumo::testing::request(port, "/", {{"Content-Length", "0"}}, "POST"),
        "GET / HTTP/1.1\r\nHost: evil.example\r\nConnection: close\r\n\r\n",
    };
    for (const auto& request : requests) {
        const auto answer = parse_response(http_exchange(port, request));
        EXPECT_NE(answer.status, 0) << request;
        EXPECT_EQ(answer.header("Cross-Origin-Resource-Policy"), "same-origin") << request;
    }
}

TEST_F(LoopbackServer, KeepsTheConnectionForTheNextRequest) {
    const auto kept_alive = [&](std::string_view target) {
        return "GET " + std::string(target) + " HTTP/1.1\r\nHost: " + own_host() + "\r\n\r\n";
    };
    const std::string keep = kept_alive("/assets/app-1a2b3c.js");
    // Three requests on one connection prove that it stays open between answers.
    lumo::testing::RawConnection connection(port);
    for (int i = 0; i < 3; ++i) {
        const auto answer = connection.exchange(keep);
        EXPECT_EQ(answer.status, 200) << "request " << i;
        EXPECT_EQ(answer.body, "export const ready = true;\n") << "request " << i;
    }
    EXPECT_EQ(connection.exchange(lumo::testing::request(port, "/legal/")).status, 200);

    // Pipelined: every request gets its answer, in order.
    std::string pipelined;
    // Even indices ask for the script and odd ones for the legal page, 50 of each, and one more
    // request ends the batch, so 101 answers are expected in all.
    for (int i = 0; i < 100; ++i) pipelined += i % 2 == 0 ? keep : kept_alive("/legal/");
    pipelined += lumo::testing::request(port, "/assets/read%20me.txt");
    const std::string raw = http_exchange(port, pipelined);
    const auto count = [&](std::string_view text) {
        std::size_t found = 0;
        for (auto at = raw.find(text); at != std::string::npos; at = raw.find(text, at + 1)) ++found;
        return found;
    };
    EXPECT_EQ(count("HTTP/1.1 200"), 101u);
    EXPECT_EQ(count("ready = true"), 50u);
    EXPECT_EQ(count("Content-Type: text/html"), 50u);
    EXPECT_TRUE(raw.ends_with("a file whose name holds a space\n"))
        << "the last answer is the last request's";
}

TEST_F(LoopbackServer, SendsStoredBrotliToClientsThatAcceptIt) {
    const std::string script = fixture_file("/assets/app-1a2b3c.js");
    struct Case {
        std::string_view accept_encoding;
        bool brotli;
    };
    // "br;q=0.0, *" stays uncompressed because the zero weight on br outranks the wildcard.
    const Case cases[] = {
        {"gzip, deflate, br", true}, {"br;q=0.5", true},     {"*", true},      {"", false}, {"gzip", false},
        {"br;q=0", false},           {"br;q=0.0, *", false}, {"*;q=0", false},
    };
    for (const auto& c : cases) {
        const auto answer = c.accept_encoding.empty()
                                ? get("/assets/app-1a2b3c.js")
                                : get("/assets/app-1a2b3c.js", {{"Accept-Encoding", c.accept_encoding}});
        // Vary is sent whether or not the body is compressed, so caches keep the two forms apart.
        EXPECT_EQ(answer.header("Vary"), "Accept-Encoding") << c.accept_encoding;
        EXPECT_EQ(answer.header("Content-Encoding"), c.brotli ? "br" : "") << c.accept_encoding;
        EXPECT_EQ(c.brotli ? brotli_decoded(answer.body) : answer.body, script) << c.accept_encoding;
    }
    // Media and pages go out as they are; a range is served from the decoded file.
    for (const std::string_view path : {"/assets/clip-1a2b3c.mp3", "/assets/photo-1a2b3c.webp", "/legal/"}) {
        EXPECT_EQ(get(path, {{"Accept-Encoding", "br"}}).header("Content-Encoding"), "") << path;
    }
    // With a range, the body is the first six bytes of the uncompressed file, so a range never
    // cuts into the Brotli stream.
    const auto ranged = get("/assets/app-1a2b3c.js", {{"Accept-Encoding", "br"}, {"Range", "bytes=0-5"}});
    EXPECT_EQ(ranged.status, 206);
    EXPECT_EQ(ranged.body, script.substr(0, 6));
    EXPECT_EQ(get("/assets/app-1a2b3c.js", {{"Accept-Encoding", "br"}}, "HEAD").body, "");
}

TEST_F(LoopbackServer, KeepsHashedAssetsAndNeverPages) {
    // Hashed assets, media included, get the long immutable policy, an unhashed asset must be
    // revalidated each time, and pages are never stored.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"/assets/app-1a2b3c.js", "public, max-age=31536000, immutable"},
        {"/assets/clip-1a2b3c.mp3", "public, max-age=31536000, immutable"},
        {"/assets/read%20me.txt", "no-cache"},
        {"/", "no-store"},
        {"/assets/missing-0a0b0c.webp", "no-store"},  // answered with the landing page
    };
    for (const auto& [path, cache] : cases) EXPECT_EQ(get(path).header("Cache-Control"), cache) << path;
}

TEST_F(LoopbackServer, RefusesOversizeRequests) {
    // A 300 KiB target gets 414 and a 300 KiB header line gets 431. 5000 short header lines also
    // get 431, so more than the length of a single line is bounded.
    const std::string long_target = "/" + std::string(300 * 1024, 'a');
    EXPECT_EQ(parse_response(
                  http_exchange(port, "GET " + long_target + " HTTP/1.1\r\nHost: " + own_host() + "\r\n\r\n"))
                  .status,
              414);
    const std::string big_header = "X-Big: " + std::string(300 * 1024, 'b') + "\r\n";
    EXPECT_EQ(parse_response(
                  http_exchange(port, "GET / HTTP/1.1\r\nHost: " + own_host() + "\r\n" + big_header + "\r\n"))
                  .status,
              431);
    std::string many_headers;
    for (int i = 0; i < 5000; ++i) many_headers += "X-" + std::to_string(i) + ": 1\r\n";
    EXPECT_EQ(parse_response(http_exchange(port, "GET / HTTP/1.1\r\nHost: " + own_host() + "\r\n" +
                                                     many_headers + "\r\n"))
                  .status,
              431);
    EXPECT_EQ(get("/").status, 200) << "still serving";
}

TEST_F(LoopbackServer, StopsWithoutWaitingForIdleClients) {
    // A client that sent half a request and went quiet.
    const auto quiet = std::async(std::launch::async, [this] {
        return http_exchange(port, "GET / HTTP/1.1\r\nHost: " + own_host() + "\r\n");
    });
    // The pause lets the server accept the quiet connection before stop runs.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.stop();  // the quiet client's five-second guard would show if stop waited for it
    EXPECT_EQ(quiet.wait_for(std::chrono::seconds(2)), std::future_status::ready);
}

TEST_F(LoopbackServer, LetsGoOfAClientThatClosedItsEnd) {
    // Part of a request, then the client's end closes: no more bytes can come, so the connection ends at
    // once instead of holding its slot until the idle timeout.
    for (const std::string_view partial : {"G", "GA", "POST", "\xff\xee\xee", "GET / HTTP/1.1\r\nHost: x"}) {
        // Each partial request must end within 2 s, well under the time an idle connection would
        // otherwise be held.
        const auto exchange = std::async(std::launch::async, [&] {
            return http_exchange(port, partial, lumo::testing::AfterSending::half_close);
        });
        EXPECT_EQ(exchange.wait_for(std::chrono::seconds(2)), std::future_status::ready) << partial;
    }
}

TEST_F(LoopbackServer, MisuseDoesNotCrash) {
    EXPECT_NE(parse_response(http_exchange(port, "GARBAGE\r\n\r\n")).status, 200);
    // The length is passed explicitly so the string keeps the embedded NUL instead of ending at
    // it.
    const std::string nul_path("GET /\0x HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 38);
    EXPECT_NE(parse_response(http_exchange(port, nul_path)).status, 200);
    EXPECT_EQ(get("/").status, 200) << "still serving";
    server.stop();
    // A second stop must have no effect, and after it the port serves nothing: the exchange
    // returns an empty string.
    server.stop();
    EXPECT_EQ(http_exchange(port, "GET / HTTP/1.1\r\n\r\n"), "");
}

TEST(LoopbackServerStart, ABusyPortFailsCleanly) {
    lumo::AssetServer assets{lumo::assets::fixture_site(), {}};
    lumo::LoopbackServer first{assets};
    const auto port = first.start();
    ASSERT_TRUE(port);
    lumo::LoopbackServer second{assets};
    // The second server asks for the first one's port explicitly and must fail with an io error
    // rather than share it.
    const auto again = second.start(*port);
    ASSERT_FALSE(again);
    EXPECT_EQ(again.error().code, lumo::ErrorCode::io);
}

}  // namespace
