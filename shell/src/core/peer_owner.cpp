/*
 * Finds the user id owning the client end of a TCP connection on this host by asking the kernel's
 * sock_diag netlink interface for the one socket matching both addresses. Descriptor closes the
 * netlink socket on every return path. errno_text must run right after a failing call, since it
 * reads errno.
 */
#include "lumo/peer_owner.hpp"

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace lumo {
namespace {

class Descriptor {
  public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

  private:
    int m_fd;
};

std::string errno_text(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

// One exact lookup through sock_diag. The socket is named from its own side: its local end is the
// peer's address, its remote end the server's. An IPv6 socket that reached us through a v4-mapped
// address is found by the same IPv4 lookup.
Result<std::uint32_t> tcp_peer_owner(const sockaddr_in& peer, const sockaddr_in& server) {
    const Descriptor channel(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
    if (channel.get() < 0) return fail(ErrorCode::io, errno_text("sock_diag socket"));

    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } message{};
    message.header.nlmsg_len = sizeof message;
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    message.header.nlmsg_flags = NLM_F_REQUEST;
    message.request.sdiag_family = AF_INET;
    message.request.sdiag_protocol = IPPROTO_TCP;
    // All TCP states are accepted, and without NLM_F_DUMP the kernel answers one exact match.
    // Ports and addresses stay in network order, as sockaddr_in holds them.
    message.request.idiag_states = ~0u;
    message.request.id.idiag_sport = peer.sin_port;
    message.request.id.idiag_dport = server.sin_port;
    message.request.id.idiag_src[0] = peer.sin_addr.s_addr;
    message.request.id.idiag_dst[0] = server.sin_addr.s_addr;
    // No cookie is given, so the socket is matched by its four address fields alone.
    message.request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    message.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;

    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(channel.get(), &message, sizeof message, 0, reinterpret_cast<sockaddr*>(&kernel),
                 sizeof kernel) < 0) {
        return fail(ErrorCode::io, errno_text("sock_diag request"));
    }

    alignas(nlmsghdr) char answer[4096];
    ssize_t size;
    do {
        size = ::recv(channel.get(), answer, sizeof answer, 0);
    } while (size < 0 && errno == EINTR);
    if (size < 0) return fail(ErrorCode::io, errno_text("sock_diag answer"));

    auto length = static_cast<unsigned>(size);
    for (auto* part = reinterpret_cast<nlmsghdr*>(answer); NLMSG_OK(part, length);
         part = NLMSG_NEXT(part, length)) {
        if (part->nlmsg_type == NLMSG_ERROR) {
            const auto* error = static_cast<const nlmsgerr*>(NLMSG_DATA(part));
            // ENOENT means no socket has these addresses and falls through to not_found. Any other
            // kernel error becomes an io failure carrying that errno.
            if (error->error == -ENOENT) break;
            errno = -error->error;
            return fail(ErrorCode::io, errno_text("sock_diag lookup"));
        }
        // Replies of another type, or too short to hold an inet_diag_msg, are skipped rather than
        // read.
        if (part->nlmsg_type != SOCK_DIAG_BY_FAMILY || part->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg)))
            continue;
        const auto* socket = static_cast<const inet_diag_msg*>(NLMSG_DATA(part));
        // An entry with inode 0 is counted as no live socket and also ends in not_found.
        if (socket->idiag_inode == 0) break;
        return socket->idiag_uid;
    }
    return fail(ErrorCode::not_found, "no live socket at the peer's address");
}

}  // namespace lumo
