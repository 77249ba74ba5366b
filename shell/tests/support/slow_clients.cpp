/*
 * Slow-client load for the loopback server. It opens `count` non-blocking connections that each
 * hold an unfinished request of one of three kinds, checks that one ordinary request still gets an
 * answer, and then calls on_ready. For the rest of `duration`, it sends one byte per interval on
 * every connection still open and polls for incoming data, counting the connections the server
 * closes and the longest any was held. The report travels between processes as one text line,
 * through to_line and from_line.
 */
#include "slow_clients.hpp"

#include "raw_http.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace lumo::testing {
namespace {

using Clock = std::chrono::steady_clock;

// `next` indexes `trickle` modulo its length; `answered` is set by any received byte, and `closed`
// by end-of-stream or a read error.
struct SlowConnection {
    int fd = -1;
    Clock::time_point opened;
    std::string trickle;  // sent one byte per interval, over and over
    std::size_t next = 0;
    bool answered = false;
    bool closed = false;
};

int connect_to(std::uint16_t port) {
    const int fd = connect_loopback(port);
    if (fd < 0) return -1;
    ::fcntl(fd, F_SETFL, O_NONBLOCK);
    return fd;
}

void send_all(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        // This stops at the first send that returns 0 or -1, which on a non-blocking socket
        // includes a full send buffer.
        if (n <= 0) return;
        sent += std::size_t(n);
    }
}

// Reads what is there: true once the server has closed the connection.
bool read_until_closed(SlowConnection& connection) {
    char buffer[4096];
    while (true) {
        const ssize_t got = ::recv(connection.fd, buffer, sizeof buffer, 0);
        if (got > 0) {
            connection.answered = true;
            continue;
        }
        // A return of 0 is an orderly close; -1 with EAGAIN or EWOULDBLOCK means nothing more for
        // now, and any other error counts as closed.
        return got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }
}

}  // namespace

SlowClientsReport run_slow_clients(std::uint16_t port, int count, std::chrono::milliseconds duration,
                                   std::chrono::milliseconds interval, void (*on_ready)()) {
    const std::string host = "Host: 127.0.0.1:" + std::to_string(port) + "\r\n";
    std::string big_headers;
    // Just under 30 KiB in few long lines: that fits the server's request memory, so the connection keeps
    // its slot (a little more gets 431).
    for (int i = 0;; ++i) {
        const std::string line = "X-Padding-" + std::to_string(i) + ": " + std::string(1000, 'p') + "\r\n";
        if (big_headers.size() + line.size() > 30 * 1024) break;
        big_headers += line;
    }

    SlowClientsReport report;
    std::vector<SlowConnection> connections;
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i) {
        SlowConnection connection;
        connection.fd = connect_to(port);
        connection.opened = Clock::now();
        // Failed connections are dropped here, so they count neither in `opened` nor in any later
        // total.
        if (connection.fd < 0) continue;
        // Kind 0 trickles header lines after a valid request line, kind 1 trickles the request
        // line itself, and kind 2 trickles after about 30 KiB of headers; none ever sends the
        // blank line that ends a head.
        switch (i % 3) {
            case 0:
                send_all(connection.fd, "GET / HTTP/1.1\r\n" + host);
                connection.trickle = "X-Slow: a\r\n";
                break;
            case 1:
                connection.trickle = "GET /" + std::string(64, 'a');
                break;
            default:
                send_all(connection.fd, "GET / HTTP/1.1\r\n" + host + big_headers);
                connection.trickle = "X-Slow: a\r\n";
                break;
        }
        connections.push_back(std::move(connection));
    }
    report.opened = int(connections.size());

    // One ordinary request beside them.
    if (const int fd = connect_to(port); fd >= 0) {
        ::fcntl(fd, F_SETFL, 0);
        timeval guard{2, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
        send_all(fd, "GET / HTTP/1.1\r\n" + host + "Connection: close\r\n\r\n");
        char first[16];
        report.complete_request_answered = ::recv(fd, first, sizeof first, 0) > 0;
        ::close(fd);
    }
    on_ready();

    auto next_byte = Clock::now();
    // The duration runs from before the connections were opened, so setup time counts against it.
    while (Clock::now() - start < duration) {
        if (Clock::now() >= next_byte) {
            for (auto& connection : connections) {
                if (connection.closed) continue;
                // For example, with trickle "X-Slow: a\r\n" (11 bytes), next 11 wraps back to
                // index 0; a failed one-byte send is ignored.
                const char byte = connection.trickle[connection.next++ % connection.trickle.size()];
                ::send(connection.fd, &byte, 1, MSG_NOSIGNAL);
            }
            // Advancing from the old deadline rather than from now keeps the bytes on schedule
            // even when a pass runs late.
            next_byte += interval;
        }
        std::vector<pollfd> watched;
        std::vector<SlowConnection*> owners;
        for (auto& connection : connections) {
            if (connection.closed) continue;
            watched.push_back({connection.fd, POLLIN, 0});
            owners.push_back(&connection);
        }
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next_byte - Clock::now());
        ::poll(watched.data(), watched.size(), int(std::max<long>(1, wait.count())));
        for (std::size_t i = 0; i < watched.size(); ++i) {
            // Any revents, including POLLHUP or POLLERR, leads to a read, and read_until_closed
            // decides whether the connection actually ended.
            if (watched[i].revents == 0 || !read_until_closed(*owners[i])) continue;
            owners[i]->closed = true;
            ++report.closed;
            // The hold time runs from connect to the poll pass that saw the close, so it can be
            // late by up to one poll wait.
            const double held = std::chrono::duration<double>(Clock::now() - owners[i]->opened).count();
            report.longest_held_seconds = std::max(report.longest_held_seconds, held);
        }
    }
    for (const auto& connection : connections) {
        // `answered` counts connections that received any bytes, whether or not they were closed;
        // every descriptor is closed here.
        if (connection.answered) ++report.answered;
        ::close(connection.fd);
    }
    return report;
}

std::string to_line(const SlowClientsReport& report) {
    char line[160];
    // This format must stay in step with the sscanf pattern in from_line.
    std::snprintf(line, sizeof line, "opened %d answered %d closed %d longest_held %.3f complete_answered %d",
                  report.opened, report.answered, report.closed, report.longest_held_seconds,
                  int(report.complete_request_answered));
    return line;
}

bool from_line(const std::string& line, SlowClientsReport& report) {
    int complete = 0;
    const int read = std::sscanf(
        line.c_str(), "opened %d answered %d closed %d longest_held %lf complete_answered %d", &report.opened,
        &report.answered, &report.closed, &report.longest_held_seconds, &complete);
    report.complete_request_answered = complete != 0;
    // The parse succeeds only when all five fields were read; on a partial parse, the fields read
    // before the failure are already overwritten.
    return read == 5;
}

}  // namespace lumo::testing
