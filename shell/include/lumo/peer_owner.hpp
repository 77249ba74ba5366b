#pragma once

// Who is at the other end of a loopback TCP connection: the kernel's socket table says which user owns
// the peer's socket.

#include <cstdint>

#include <netinet/in.h>

#include "lumo/result.hpp"

namespace lumo {

// The user that owns the live socket at `peer`, connected to `server`. Fails with not_found when the
// kernel knows no such socket or it has no owner any more (closed since: a closed socket has no user,
// so its answer would say root), and with io when the kernel cannot be asked.
Result<std::uint32_t> tcp_peer_owner(const sockaddr_in& peer, const sockaddr_in& server);

}  // namespace lumo
