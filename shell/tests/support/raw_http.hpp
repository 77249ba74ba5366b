#pragma once

// A bare HTTP/1.1 client for the loopback server's tests: it sends exactly the bytes given, so tests can
// send what no well-behaved client would.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumo::testing {

struct RawResponse {
    int status = 0;  // 0: no answer
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The first header of that name (any case), or empty.
    std::string header(std::string_view name) const;
    int header_count(std::string_view name) const;
};

enum class AfterSending { keep_open, half_close };

// Sends `request` on a fresh connection to 127.0.0.1:`port` and reads until the server closes it
// (or five seconds pass). Half-closing after the request tells the server that no more bytes come, so
// an unfinished request ends at once instead of waiting out the timeout. Empty when no connection could
// be made.
std::string http_exchange(std::uint16_t port, std::string_view request,
                          AfterSending after = AfterSending::keep_open);

// One connection kept open for several requests, one after the other.
class RawConnection {
  public:
    explicit RawConnection(std::uint16_t port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // Sends `request` and reads one whole answer (its head and Content-Length bytes; so not for HEAD);
    // status 0 when the server closed the connection first, or nothing came within five seconds.
    RawResponse exchange(std::string_view request);

  private:
    int m_fd;
    std::string m_unread;
};

// A socket connected to 127.0.0.1:`port`, or -1; the caller closes it.
int connect_loopback(std::uint16_t port);

// The first response in `raw` (its body cut to Content-Length when there is one).
RawResponse parse_response(std::string_view raw);

// "<method> <target> HTTP/1.1" with this server's Host, Connection: close and the headers given.
std::string request(std::uint16_t port, std::string_view target,
                    std::initializer_list<std::pair<std::string_view, std::string_view>> headers = {},
                    std::string_view method = "GET");

inline RawResponse get(std::uint16_t port, std::string_view target,
                       std::initializer_list<std::pair<std::string_view, std::string_view>> headers = {},
                       std::string_view method = "GET") {
    return parse_response(http_exchange(port, request(port, target, headers, method)));
}

}  // namespace lumo::testing
