#include "lumo/http_server.hpp"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#include "lumo/head_deadlines.hpp"
#include "lumo/http_rules.hpp"
#include "lumo/log.hpp"
#include "lumo/peer_owner.hpp"

namespace lumo {
namespace {

// Limits against a hostile local client. Every client is 127.0.0.1, so a per-address limit would be
// the global one; the connection limit is that bound.
constexpr unsigned connection_limit = 512;
// Request line and headers must fit: longer ones get 414 or 431. Browsers send a few KiB.
constexpr std::size_t connection_memory_bytes = 32 * 1024;
constexpr unsigned idle_timeout_seconds = 10;
constexpr unsigned threads = 2;
// A request head must be in this long after the connection opened or its last answer went out; the
// idle timeout alone lets a client keep its slot by sending a byte now and then.
constexpr auto head_allowance = std::chrono::seconds(3);
// A quarter of the slots stays free of connections that wait for a head, for requests that come while
// others are slow.
constexpr unsigned waiting_limit = connection_limit - connection_limit / 4;
constexpr auto deadline_check_interval = std::chrono::milliseconds(100);

using Shared = std::shared_ptr<const std::string>;

void release_shared(void* shared) { delete static_cast<Shared*>(shared); }

// A response over `bytes`, which stay alive with `owner` (or with the executable, when it is empty).
MHD_Response* response_over(std::string_view bytes, const Shared& owner) {
    void* data = const_cast<char*>(bytes.data());
    if (!owner) return MHD_create_response_from_buffer(bytes.size(), data, MHD_RESPMEM_PERSISTENT);
    auto* kept = new Shared(owner);
    MHD_Response* response =
        MHD_create_response_from_buffer_with_free_callback_cls(bytes.size(), data, &release_shared, kept);
    if (response == nullptr) delete kept;
    return response;
}

MHD_Result queue(MHD_Connection* connection, unsigned status, MHD_Response* response) {
    if (response == nullptr) return MHD_NO;
    // No other site may embed the assets, or learn from them that the game is running.
    MHD_add_response_header(response, "Cross-Origin-Resource-Policy", "same-origin");
    const MHD_Result queued = MHD_queue_response(connection, status, response);
    MHD_destroy_response(response);
    return queued;
}

// An error in plain text. It ends the connection: a client this far off course gets no second request.
MHD_Result answer_error(MHD_Connection* connection, unsigned status, std::string_view text) {
    MHD_Response* response =
        MHD_create_response_from_buffer(text.size(), const_cast<char*>(text.data()), MHD_RESPMEM_MUST_COPY);
    if (response != nullptr) {
        MHD_add_response_header(response, "Content-Type", "text/plain");
        MHD_add_response_header(response, "Connection", "close");
    }
    return queue(connection, status, response);
}

std::string_view header(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value == nullptr ? std::string_view{} : std::string_view(value);
}

bool has_header(MHD_Connection* connection, const char* name) {
    return MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name) != nullptr;
}

// Whether the request announces a body. Such a request is answered before its body is read, and the
// library then closes the connection: a body is never taken for a second request.
bool announces_body(MHD_Connection* connection) {
    const std::string_view length = header(connection, "Content-Length");
    return (!length.empty() && length != "0") || has_header(connection, "Transfer-Encoding");
}

int socket_of(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    return info == nullptr ? -1 : info->connect_fd;
}

// Every Host header as sent (the library only trims the blanks around it), to compare byte for byte.
struct HostHeaders {
    int count = 0;
    std::string value;
};

MHD_Result collect_host(void* cls, MHD_ValueKind, const char* key, std::size_t key_size, const char* value,
                        std::size_t value_size) {
    if (key_size == 4 && strncasecmp(key, "Host", 4) == 0) {
        auto& hosts = *static_cast<HostHeaders*>(cls);
        ++hosts.count;
        hosts.value.assign(value == nullptr ? "" : value, value == nullptr ? 0 : value_size);
    }
    return MHD_YES;
}

// The path stays as sent: the serving rules decode it themselves.
std::size_t keep_escaped(void*, MHD_Connection*, char* text) { return std::strlen(text); }

void log_library(void*, const char* format, va_list arguments) {
    char line[512];
    std::vsnprintf(line, sizeof line, format, arguments);
    std::string text(line);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    log(LogLevel::debug, "http: " + text);
}

}  // namespace

struct LoopbackServer::Impl {
    explicit Impl(const AssetServer& assets) : assets(assets) {}

    MHD_Result answer(MHD_Connection* connection, std::string_view path, std::string_view method) const;
    bool is_own_user(const sockaddr* peer, socklen_t size) const;
    void cut_overdue_heads();

    // Only the user that runs the game is served; others are refused before a byte is read.
    static MHD_Result on_accept(void* self, const sockaddr* peer, socklen_t size) {
        return static_cast<const Impl*>(self)->is_own_user(peer, size) ? MHD_YES : MHD_NO;
    }

    // The answer goes out on the library's second call, once it knows the request has no body: queued
    // on the first call, it would close the connection.
    static MHD_Result on_request(void* self, MHD_Connection* connection, const char* url, const char* method,
                                 const char*, const char*, std::size_t*, void** request) {
        auto& impl = *static_cast<Impl*>(self);
        static int head_seen;
        if (*request == nullptr) {
            *request = &head_seen;
            {
                const std::lock_guard lock(impl.waiting_mutex);
                impl.deadlines.stop_waiting(socket_of(connection));
            }
            if (!announces_body(connection)) return MHD_YES;
        }
        return impl.answer(connection, url, method);
    }

    static void on_connection(void* self, MHD_Connection* connection, void**,
                              MHD_ConnectionNotificationCode code) {
        auto& impl = *static_cast<Impl*>(self);
        const int fd = socket_of(connection);
        const std::lock_guard lock(impl.waiting_mutex);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            impl.start_waiting(fd);
        } else {
            // The library closes the socket only after this returns, so no cut can reach a reused number.
            impl.deadlines.stop_waiting(fd);
        }
    }

    // An answer went out: a kept-alive connection now waits for its next head. Any other end closes it.
    static void on_completed(void* self, MHD_Connection* connection, void**,
                             MHD_RequestTerminationCode code) {
        if (code != MHD_REQUEST_TERMINATED_COMPLETED_OK) return;
        auto& impl = *static_cast<Impl*>(self);
        const std::lock_guard lock(impl.waiting_mutex);
        impl.start_waiting(socket_of(connection));
    }

    // Under waiting_mutex.
    void start_waiting(int fd) {
        if (fd < 0) return;
        if (const auto cut = deadlines.start_waiting(fd, HeadDeadlines::Clock::now())) {
            ::shutdown(*cut, SHUT_RDWR);
        }
    }

    const AssetServer& assets;
    MHD_Daemon* daemon = nullptr;
    // Network order; 0 until the port is known, and so far every connection is refused.
    std::atomic<std::uint16_t> port{0};
    std::string host;  // the one Host header value accepted
    std::uint32_t own_user = ::getuid();

    std::mutex waiting_mutex;
    HeadDeadlines deadlines{head_allowance, waiting_limit};
    std::condition_variable_any deadline_wakeup;
    std::jthread deadline_watch;
};

bool LoopbackServer::Impl::is_own_user(const sockaddr* peer, socklen_t size) const {
    if (peer == nullptr || peer->sa_family != AF_INET || size < socklen_t(sizeof(sockaddr_in))) return false;
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = port.load();
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const auto owner = tcp_peer_owner(*reinterpret_cast<const sockaddr_in*>(peer), server);
    if (!owner) {
        log(owner.error().code == ErrorCode::io ? LogLevel::error : LogLevel::debug,
            "http: connection refused: " + owner.error().message);
        return false;
    }
    if (*owner != own_user) {
        log(LogLevel::debug, "http: connection of user " + std::to_string(*owner) + " refused");
        return false;
    }
    return true;
}

// Cuts the connections whose head is late: the library sees the end of the stream and lets them go.
void LoopbackServer::Impl::cut_overdue_heads() {
    const std::lock_guard lock(waiting_mutex);
    for (const int fd : deadlines.take_overdue(HeadDeadlines::Clock::now())) ::shutdown(fd, SHUT_RDWR);
}

MHD_Result LoopbackServer::Impl::answer(MHD_Connection* connection, std::string_view path,
                                        std::string_view method) const {
    HostHeaders hosts;
    MHD_get_connection_values_n(connection, MHD_HEADER_KIND, &collect_host, &hosts);
    if (hosts.count != 1 || hosts.value != host) {
        return answer_error(connection, 421, "misdirected request\n");
    }
    if (method != "GET" && method != "HEAD") {
        MHD_Response* response = MHD_create_response_from_buffer(0, nullptr, MHD_RESPMEM_PERSISTENT);
        if (response != nullptr) MHD_add_response_header(response, "Allow", "GET, HEAD");
        return queue(connection, 405, response);
    }

    // We send no validator, so no If-Range can match one: the whole body, as for any failed If-Range.
    const std::string_view range =
        has_header(connection, "If-Range") ? std::string_view{} : header(connection, "Range");
    const bool brotli = range.empty() && accepts_brotli(header(connection, "Accept-Encoding"));
    auto served = assets.serve(path.substr(0, path.find('#')), brotli);
    if (!served) {
        log(LogLevel::error, served.error().message);
        return answer_error(connection, served.error().code == ErrorCode::not_found ? 404 : 500,
                            served.error().message + "\n");
    }

    unsigned status = 200;
    std::string_view body = served->body;
    std::string content_range;
    const bool ranged = served->encoding == ContentEncoding::identity && !served->is_page();
    if (ranged && !range.empty()) {
        const auto answer = parse_byte_range(range, body.size());
        if (const auto* part = std::get_if<ByteRange>(&answer)) {
            status = 206;
            content_range = "bytes " + std::to_string(part->first) + "-" + std::to_string(part->last) + "/" +
                            std::to_string(body.size());
            body = body.substr(part->first, part->last - part->first + 1);
        } else if (std::holds_alternative<Unsatisfiable>(answer)) {
            status = 416;
            content_range = "bytes */" + std::to_string(body.size());
            body = {};
        }
    }

    MHD_Response* response = response_over(body, served->owner);
    if (response == nullptr) return MHD_NO;
    MHD_add_response_header(response, "Content-Type", served->content_type.c_str());
    MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
    MHD_add_response_header(response, "Cache-Control",
                            std::string(cache_control_for(served->key, served->is_page())).c_str());
    if (served->is_page()) {
        MHD_add_response_header(response, "Content-Security-Policy",
                                served->content_security_policy->c_str());
    } else if (is_compressible_type(served->content_type)) {
        MHD_add_response_header(response, "Vary", "Accept-Encoding");
    }
    if (served->encoding == ContentEncoding::brotli)
        MHD_add_response_header(response, "Content-Encoding", "br");
    if (ranged) MHD_add_response_header(response, "Accept-Ranges", "bytes");
    if (!content_range.empty()) MHD_add_response_header(response, "Content-Range", content_range.c_str());
    return queue(connection, status, response);
}

LoopbackServer::LoopbackServer(const AssetServer& assets) : m_impl(std::make_unique<Impl>(assets)) {}

LoopbackServer::~LoopbackServer() { stop(); }

Result<std::uint16_t> LoopbackServer::start(std::uint16_t port) {
    if (m_impl->daemon != nullptr) return fail(ErrorCode::internal, "the loopback server is already running");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);

    // poll(), not epoll: with epoll's edge triggering, a client's close that comes with its last bytes
    // went unseen, and the connection held its slot until the idle timeout.
    m_impl->daemon =
        MHD_start_daemon(MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_POLL | MHD_USE_ERROR_LOG, port,
                         &Impl::on_accept, m_impl.get(), &Impl::on_request, m_impl.get(),   //
                         MHD_OPTION_SOCK_ADDR, reinterpret_cast<sockaddr*>(&address),       //
                         MHD_OPTION_THREAD_POOL_SIZE, threads,                              //
                         MHD_OPTION_CONNECTION_LIMIT, connection_limit,                     //
                         MHD_OPTION_CONNECTION_MEMORY_LIMIT, connection_memory_bytes,       //
                         MHD_OPTION_CONNECTION_TIMEOUT, idle_timeout_seconds,               //
                         MHD_OPTION_STRICT_FOR_CLIENT, 1,                                   //
                         MHD_OPTION_UNESCAPE_CALLBACK, &keep_escaped, nullptr,              //
                         MHD_OPTION_EXTERNAL_LOGGER, &log_library, nullptr,                 //
                         MHD_OPTION_NOTIFY_CONNECTION, &Impl::on_connection, m_impl.get(),  //
                         MHD_OPTION_NOTIFY_COMPLETED, &Impl::on_completed, m_impl.get(),    //
                         MHD_OPTION_END);
    if (m_impl->daemon == nullptr)
        return fail(ErrorCode::io, "cannot listen on 127.0.0.1:" + std::to_string(port));

    const MHD_DaemonInfo* info = MHD_get_daemon_info(m_impl->daemon, MHD_DAEMON_INFO_BIND_PORT);
    const std::uint16_t bound = info == nullptr ? port : info->port;
    m_impl->host = "127.0.0.1:" + std::to_string(bound);
    m_impl->port = htons(bound);
    m_impl->deadline_watch = std::jthread([impl = m_impl.get()](std::stop_token stopping) {
        std::mutex sleeping;
        std::unique_lock lock(sleeping);
        while (!impl->deadline_wakeup.wait_for(lock, stopping, deadline_check_interval,
                                               [&] { return stopping.stop_requested(); })) {
            impl->cut_overdue_heads();
        }
    });
    return bound;
}

std::string LoopbackServer::origin() const { return "http://" + m_impl->host; }

void LoopbackServer::stop() {
    if (m_impl->daemon == nullptr) return;
    m_impl->deadline_watch.request_stop();
    if (m_impl->deadline_watch.joinable()) m_impl->deadline_watch.join();
    MHD_stop_daemon(m_impl->daemon);
    m_impl->daemon = nullptr;
}

}  // namespace lumo
