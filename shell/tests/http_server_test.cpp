#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "lumo/http_server.hpp"
#include "test_context.hpp"

namespace {

// Sends raw request text and answers the status line.
std::string raw_status_line(std::uint16_t port, const std::string& request) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return "no connection";
    }
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    char buffer[256];
    while (answer.find("\r\n") == std::string::npos) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        answer.append(buffer, std::size_t(got));
    }
    ::close(fd);
    return answer.substr(0, answer.find("\r\n"));
}

class LoopbackServer : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto started = server.start();
        ASSERT_TRUE(started);
        port = *started;
    }

    lumo::AssetServer assets{lumo::assets::fixture_site(), {}};
    lumo::LoopbackServer server{assets};
    std::uint16_t port = 0;

    httplib::Client connect() const { return httplib::Client("127.0.0.1", port); }
};

TEST_F(LoopbackServer, ServesTheTableOnItsOrigin) {
    EXPECT_EQ(server.origin(), "http://127.0.0.1:" + std::to_string(port));
    auto http = connect();
    const auto page = http.Get("/legal/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html");
    EXPECT_TRUE(page->has_header("Content-Security-Policy"));
    EXPECT_NE(page->body.find("Legal notice"), std::string::npos);

    const auto script = http.Get("/assets/app-1a2b3c.js?v=2");
    ASSERT_TRUE(script);
    EXPECT_EQ(script->get_header_value("Content-Type"), "text/javascript");
    EXPECT_EQ(script->body, "export const ready = true;\n");
    EXPECT_FALSE(script->has_header("Content-Security-Policy"));

    const auto spaced = http.Get("/assets/read%20me.txt");
    ASSERT_TRUE(spaced);
    EXPECT_EQ(spaced->body, "a file whose name holds a space\n");
}

TEST_F(LoopbackServer, RefusesAForeignHostHeader) {
    const std::vector<std::string> foreign_hosts{"evil.example", "localhost:" + std::to_string(port),
                                                 "127.0.0.1", "127.0.0.1:" + std::to_string(port + 1),
                                                 "127.0.0.1:" + std::to_string(port) + "."};
    for (const auto& host : foreign_hosts) {
        auto http = connect();
        const auto answer = http.Get("/", {{"Host", host}});
        ASSERT_TRUE(answer) << host;
        EXPECT_EQ(answer->status, 421) << host;
        EXPECT_EQ(answer->body.find("Wendelmoor"), std::string::npos);
    }
    EXPECT_EQ(raw_status_line(port, "GET / HTTP/1.1\r\nConnection: close\r\n\r\n"),
              "HTTP/1.1 421 Misdirected Request");
    const std::string own = "Host: 127.0.0.1:" + std::to_string(port) + "\r\n";
    EXPECT_EQ(raw_status_line(port, "GET / HTTP/1.1\r\n" + own + own + "Connection: close\r\n\r\n"),
              "HTTP/1.1 421 Misdirected Request");
    EXPECT_EQ(raw_status_line(port, "GET / HTTP/1.1\r\n" + own + "Connection: close\r\n\r\n"),
              "HTTP/1.1 200 OK");
}

TEST_F(LoopbackServer, AnswersOnlyGetAndHead) {
    auto http = connect();
    const auto head = http.Head("/assets/clip-1a2b3c.mp3");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_EQ(head->get_header_value("Content-Length"), "4096");
    EXPECT_TRUE(head->body.empty());

    const auto post = http.Post("/", "x", "text/plain");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, 405);
    EXPECT_EQ(post->get_header_value("Allow"), "GET, HEAD");
    for (const auto& answer : {http.Put("/", "x", "text/plain"), http.Delete("/"), http.Options("/")}) {
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 405);
    }
}

TEST_F(LoopbackServer, ServesByteRanges) {
    std::ifstream in(std::string(LUMO_FIXTURE_SITE) + "/assets/clip-1a2b3c.mp3", std::ios::binary);
    std::ostringstream file;
    file << in.rdbuf();
    const std::string clip = file.str();

    auto http = connect();
    const auto middle = http.Get("/assets/clip-1a2b3c.mp3", {{"Range", "bytes=100-199"}});
    ASSERT_TRUE(middle);
    EXPECT_EQ(middle->status, 206);
    EXPECT_EQ(middle->get_header_value("Content-Range"), "bytes 100-199/4096");
    EXPECT_EQ(middle->body, clip.substr(100, 100));
    EXPECT_EQ(middle->get_header_value("Content-Type"), "audio/mpeg");

    const auto tail = http.Get("/assets/clip-1a2b3c.mp3", {{"Range", "bytes=4000-"}});
    ASSERT_TRUE(tail);
    EXPECT_EQ(tail->status, 206);
    EXPECT_EQ(tail->body, clip.substr(4000));

    const auto suffix = http.Get("/assets/clip-1a2b3c.mp3", {{"Range", "bytes=-10"}});
    ASSERT_TRUE(suffix);
    EXPECT_EQ(suffix->status, 206);
    EXPECT_EQ(suffix->body, clip.substr(4086));

    const auto whole = http.Get("/assets/clip-1a2b3c.mp3");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->get_header_value("Accept-Ranges"), "bytes");
    EXPECT_EQ(whole->body, clip);
}

TEST_F(LoopbackServer, MisuseDoesNotCrash) {
    auto http = connect();
    const auto beyond = http.Get("/assets/clip-1a2b3c.mp3", {{"Range", "bytes=9000-9999"}});
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond->status, 416);
    const auto garbled = http.Get("/assets/clip-1a2b3c.mp3", {{"Range", "pages=1-2"}});
    ASSERT_TRUE(garbled);
    EXPECT_EQ(garbled->status, 416);
    EXPECT_EQ(raw_status_line(port, "GARBAGE\r\n\r\n"), "HTTP/1.1 400 Bad Request");
    server.stop();
    server.stop();
    EXPECT_EQ(raw_status_line(port, "GET / HTTP/1.1\r\n\r\n"), "no connection");
}

TEST(LoopbackServerStart, ABusyPortFailsCleanly) {
    lumo::AssetServer assets{lumo::assets::fixture_site(), {}};
    lumo::LoopbackServer first{assets};
    const auto port = first.start();
    ASSERT_TRUE(port);
    lumo::LoopbackServer second{assets};
    const auto again = second.start(*port);
    ASSERT_FALSE(again);
    EXPECT_EQ(again.error().code, lumo::ErrorCode::io);
}

}  // namespace
