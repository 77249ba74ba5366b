#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "lumo/peer_owner.hpp"

namespace {

struct Socket {
    int fd = -1;
    // fd stays -1 if socket fails, which the IPv6 test uses to decide whether to skip.
    explicit Socket(int domain) : fd(::socket(domain, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
    ~Socket() {
        if (fd >= 0) ::close(fd);
    }
    void close() {
        ::close(fd);
        // Marks the socket closed so the destructor does not close it a second time.
        fd = -1;
    }
};

// A listening socket on 127.0.0.1 and one connection to it, seen from the server's side.
struct LoopbackPair {
    Socket listener{AF_INET};
    sockaddr_in server{};
    sockaddr_in peer{};
    int accepted = -1;

    bool connect(Socket& client, const sockaddr* to, socklen_t to_size) {
        if (::connect(client.fd, to, to_size) != 0) return false;
        socklen_t size = sizeof peer;
        accepted = ::accept4(listener.fd, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC);
        return accepted >= 0;
    }
    LoopbackPair() {
        server.sin_family = AF_INET;
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener.fd, reinterpret_cast<sockaddr*>(&server), sizeof server);
        // The zero-initialized port 0 lets the kernel choose one, and getsockname then writes the
        // chosen port back into server.
        socklen_t size = sizeof server;
        ::getsockname(listener.fd, reinterpret_cast<sockaddr*>(&server), &size);
        ::listen(listener.fd, 4);
    }
    ~LoopbackPair() {
        if (accepted >= 0) ::close(accepted);
    }
};

TEST(PeerOwner, NamesTheUserOfTheSocketAtTheOtherEnd) {
    LoopbackPair pair;
    Socket client(AF_INET);
    ASSERT_TRUE(pair.connect(client, reinterpret_cast<sockaddr*>(&pair.server), sizeof pair.server));
    const auto owner = lumo::tcp_peer_owner(pair.peer, pair.server);
    ASSERT_TRUE(owner) << owner.error().message;
    EXPECT_EQ(*owner, ::getuid());

    // The server's own end of the connection is no peer.
    sockaddr_in wrong_way = pair.peer;
    // With the peer port shifted by one, the addresses no longer match this connection, and the
    // lookup must fail.
    wrong_way.sin_port = htons(ntohs(pair.peer.sin_port) + 1);
    EXPECT_FALSE(lumo::tcp_peer_owner(wrong_way, pair.server));
}

TEST(PeerOwner, AV4MappedIPv6SocketIsFound) {
    LoopbackPair pair;
    Socket client(AF_INET6);
    if (client.fd < 0) GTEST_SKIP() << "no IPv6 here";
    // The listener is IPv4, so the accepted peer is still a sockaddr_in even though the client
    // socket is IPv6.
    sockaddr_in6 mapped{};
    mapped.sin6_family = AF_INET6;
    mapped.sin6_port = pair.server.sin_port;
    ::inet_pton(AF_INET6, "::ffff:127.0.0.1", &mapped.sin6_addr);
    ASSERT_TRUE(pair.connect(client, reinterpret_cast<sockaddr*>(&mapped), sizeof mapped));
    const auto owner = lumo::tcp_peer_owner(pair.peer, pair.server);
    ASSERT_TRUE(owner) << owner.error().message;
    EXPECT_EQ(*owner, ::getuid());
}

TEST(PeerOwner, AClosedPeerHasNoOwner) {
    // Once closed, the kernel would name root as its user: that must not pass for root's own socket.
    LoopbackPair pair;
    Socket client(AF_INET);
    ASSERT_TRUE(pair.connect(client, reinterpret_cast<sockaddr*>(&pair.server), sizeof pair.server));
    client.close();
    const auto owner = lumo::tcp_peer_owner(pair.peer, pair.server);
    ASSERT_FALSE(owner);
    // A closed peer must come back as not_found rather than as any user id.
    EXPECT_EQ(owner.error().code, lumo::ErrorCode::not_found);
}

}  // namespace
