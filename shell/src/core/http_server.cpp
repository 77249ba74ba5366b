#include "lumo/http_server.hpp"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "lumo/log.hpp"

namespace lumo {

struct LoopbackServer::Impl {
    explicit Impl(const AssetServer& assets) : assets(assets) {}

    void answer(const httplib::Request& request, httplib::Response& response) const;

    const AssetServer& assets;
    httplib::Server server;
    std::thread thread;
    std::atomic<bool> listening_ended = false;
    std::uint16_t port = 0;
    std::string host;  // the one Host header value accepted
};

void LoopbackServer::Impl::answer(const httplib::Request& request, httplib::Response& response) const {
    if (request.get_header_value_count("Host") != 1 || request.get_header_value("Host") != host) {
        response.status = 421;
        response.set_content("misdirected request\n", "text/plain");
        return;
    }
    if (request.method != "GET" && request.method != "HEAD") {
        response.status = 405;
        response.set_header("Allow", "GET, HEAD");
        response.set_content("method not allowed\n", "text/plain");
        return;
    }

    const std::string_view target = request.target;
    auto served = assets.serve(target.substr(0, target.find_first_of("?#")));
    if (!served) {
        log(LogLevel::error, served.error().message);
        response.status = served.error().code == ErrorCode::not_found ? 404 : 500;
        response.set_content(served.error().message + "\n", "text/plain");
        return;
    }
    const bool is_page = served->content_security_policy.has_value();
    if (is_page) response.set_header("Content-Security-Policy", *served->content_security_policy);
    // Pages carry fresh nonces on every answer; everything else may be kept but checked.
    response.set_header("Cache-Control", is_page ? "no-store" : "no-cache");
    response.set_header("X-Content-Type-Options", "nosniff");
    response.set_header("Accept-Ranges", "bytes");
    response.set_content(std::move(served->body), served->content_type.c_str());
}

LoopbackServer::LoopbackServer(const AssetServer& assets) : m_impl(std::make_unique<Impl>(assets)) {}

LoopbackServer::~LoopbackServer() { stop(); }

Result<std::uint16_t> LoopbackServer::start(std::uint16_t port) {
    if (m_impl->thread.joinable()) return fail(ErrorCode::internal, "the loopback server is already running");
    // The library's default shares the port with any other listener of the same user (SO_REUSEPORT):
    // the asset origin must be ours alone.
    m_impl->server.set_socket_options([](socket_t socket) {
        int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    m_impl->server.set_pre_routing_handler(
        [impl = m_impl.get()](const httplib::Request& request, httplib::Response& response) {
            impl->answer(request, response);
            return httplib::Server::HandlerResponse::Handled;
        });

    const int bound = port == 0 ? m_impl->server.bind_to_any_port("127.0.0.1")
                                : (m_impl->server.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) return fail(ErrorCode::io, "cannot listen on 127.0.0.1:" + std::to_string(port));
    m_impl->port = std::uint16_t(bound);
    m_impl->host = "127.0.0.1:" + std::to_string(bound);
    m_impl->thread = std::thread([impl = m_impl.get()] {
        impl->server.listen_after_bind();
        impl->listening_ended = true;
    });
    // stop() is a no-op until the loop runs: wait for it, so a quick stop cannot leave the thread behind.
    while (!m_impl->server.is_running() && !m_impl->listening_ended) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (m_impl->listening_ended) {
        m_impl->thread.join();
        return fail(ErrorCode::io, "cannot listen on " + m_impl->host);
    }
    return m_impl->port;
}

std::string LoopbackServer::origin() const { return "http://" + m_impl->host; }

void LoopbackServer::stop() {
    if (!m_impl->thread.joinable()) return;
    m_impl->server.stop();
    m_impl->thread.join();
}

}  // namespace lumo
