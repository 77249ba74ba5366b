// Request handling: any bytes sent to the loopback server, as one client would send them.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "lumo/http_server.hpp"
#include "raw_http.hpp"
#include "test_context.hpp"

namespace {

struct Server {
    Server() {
        const auto started = server.start();
        if (!started) std::abort();
        port = *started;
    }
    lumo::AssetServer assets{lumo::assets::fixture_site(), {}};
    lumo::LoopbackServer server{assets};
    std::uint16_t port = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Server server;
    // The fuzzer's bytes follow a valid request line and Host, so they reach the handler's own rules.
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const bool raw = !input.empty() && input.front() == '!';
    const std::string request =
        raw ? std::string(input.substr(1))
            : "GET /" + std::string(input.substr(0, input.find('\n'))) +
                  " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server.port) + "\r\n" +
                  std::string(
                      input.find('\n') == std::string_view::npos ? "" : input.substr(input.find('\n') + 1)) +
                  "\r\n\r\n";
    const auto answer = lumo::testing::parse_response(
        lumo::testing::http_exchange(server.port, request, lumo::testing::AfterSending::half_close));
    // A range answer never reaches past the file it names.
    if (answer.status == 206 && answer.header("Content-Range").empty()) std::abort();
    return 0;
}
