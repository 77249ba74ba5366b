/*
 * A test-side HTTP/1.1 client over plain POSIX sockets to the loopback address. http_exchange
 * sends one request and reads raw bytes until the server closes, while RawConnection keeps one
 * socket open and buffers bytes that arrive past a response, using whole_response_length to tell
 * when a response is complete by its Content-Length. parse_response turns raw text into a status,
 * headers in arrival order, and a body, and request builds the request text that get sends through
 * http_exchange.
 */
#include "raw_http.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>

namespace lumo::testing {

std::string RawResponse::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // The size is compared first, so strncasecmp over `name.size()` bytes amounts to a
        // whole-name, case-insensitive match.
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
    }
    return {};
}

int RawResponse::header_count(std::string_view name) const {
    int count = 0;
    for (const auto& [key, value] : headers) {
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) ++count;
    }
    return count;
}

int connect_loopback(std::uint16_t port) {
    // The socket is blocking; SOCK_CLOEXEC keeps it out of programs started with exec.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

namespace {

// A connected socket with a five-second guard on each send and receive, or -1.
int connect_guarded(std::uint16_t port) {
    const int fd = connect_loopback(port);
    if (fd < 0) return -1;
    // After five idle seconds, send and recv fail with -1, which ends the read loops below.
    timeval hang_guard{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &hang_guard, sizeof hang_guard);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &hang_guard, sizeof hang_guard);
    return fd;
}

// The length of the first whole response in `raw`, or 0 while it is incomplete.
std::size_t whole_response_length(std::string_view raw) {
    // For the head "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n", head_end is 34 and the total is
    // 34+4+5 = 43, so 40 buffered bytes give 0. Without a Content-Length, strtoull of an empty
    // string gives 0 and the head alone is whole.
    const auto head_end = raw.find("\r\n\r\n");
    if (head_end == std::string_view::npos) return 0;
    const RawResponse head = parse_response(raw.substr(0, head_end + 4));
    const std::size_t length = std::strtoull(head.header("Content-Length").c_str(), nullptr, 10);
    const std::size_t total = head_end + 4 + length;
    return raw.size() >= total ? total : 0;
}

}  // namespace

RawConnection::RawConnection(std::uint16_t port) : m_fd(connect_guarded(port)) {}

RawConnection::~RawConnection() {
    if (m_fd >= 0) ::close(m_fd);
}

RawResponse RawConnection::exchange(std::string_view request) {
    // The request goes out in a single send; a partial send or a closed socket yields a
    // RawResponse with status 0.
    if (m_fd < 0 || ::send(m_fd, request.data(), request.size(), MSG_NOSIGNAL) != ssize_t(request.size()))
        return {};
    char buffer[16384];
    std::size_t length;
    // This loops until a whole response is buffered; bytes past it stay in m_unread for the next
    // exchange.
    while ((length = whole_response_length(m_unread)) == 0) {
        const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (got <= 0) return {};
        m_unread.append(buffer, std::size_t(got));
    }
    RawResponse response = parse_response(std::string_view(m_unread).substr(0, length));
    m_unread.erase(0, length);
    return response;
}

std::string http_exchange(std::uint16_t port, std::string_view request, AfterSending after) {
    const int fd = connect_guarded(port);
    if (fd < 0) return {};
    // The server may answer and close before it has read everything: then sending stops.
    while (!request.empty()) {
        const ssize_t sent = ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        if (sent <= 0) break;
        request.remove_prefix(std::size_t(sent));
    }
    // With half_close, the server reads end-of-stream after the request, while this side can still
    // receive.
    if (after == AfterSending::half_close) ::shutdown(fd, SHUT_WR);
    std::string answer;
    char buffer[16384];
    // Reading continues until the server closes, an error occurs, or the five-second guard
    // expires.
    while (true) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        answer.append(buffer, std::size_t(got));
    }
    ::close(fd);
    return answer;
}

RawResponse parse_response(std::string_view raw) {
    RawResponse response;
    const auto head_end = raw.find("\r\n\r\n");
    if (!raw.starts_with("HTTP/1.") || head_end == std::string_view::npos) return response;
    const auto status_line = raw.substr(0, raw.find("\r\n"));
    // The status is taken from characters 9 to 11, so "HTTP/1.1 404 Not Found" gives 404; a status
    // line shorter than 12 characters leaves the status at 0.
    if (status_line.size() < 12) return response;
    response.status = std::atoi(std::string(status_line.substr(9, 3)).c_str());

    // This slice covers the header lines between the status line and the blank line that ends the
    // head.
    std::string_view lines = raw.substr(status_line.size() + 2, head_end - status_line.size());
    while (!lines.empty()) {
        const auto end = lines.find("\r\n");
        const auto line = lines.substr(0, end);
        lines = end == std::string_view::npos ? std::string_view{} : lines.substr(end + 2);
        const auto colon = line.find(':');
        // Lines without a colon are skipped; names are kept as sent, and only leading spaces are
        // trimmed from values.
        if (colon == std::string_view::npos) continue;
        auto value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        response.headers.emplace_back(line.substr(0, colon), value);
    }
    std::string_view body = raw.substr(head_end + 4);
    if (const auto length = response.header("Content-Length"); !length.empty()) {
        // Without a Content-Length, the body is everything after the head.
        body = body.substr(0, std::strtoull(length.c_str(), nullptr, 10));
    }
    response.body = body;
    return response;
}

std::string request(std::uint16_t port, std::string_view target,
                    std::initializer_list<std::pair<std::string_view, std::string_view>> headers,
                    std::string_view method) {
    std::string text = std::string(method) + " " + std::string(target) +
                       " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\nConnection: close\r\n";
    for (const auto& [name, value] : headers) text += std::string(name) + ": " + std::string(value) + "\r\n";
    return text + "\r\n";
}

}  // namespace lumo::testing
