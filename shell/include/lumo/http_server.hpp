#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "lumo/result.hpp"
#include "lumo/serving.hpp"

namespace lumo {

// The asset origin over loopback HTTP: 127.0.0.1 only, GET and HEAD only, byte ranges, and no answer
// but 421 to a request whose Host header is not exactly this server's own address (against DNS
// rebinding). Connections of other users of the machine are refused as they arrive; a request head
// must be in within a few seconds; connections stay open for further requests.
class LoopbackServer {
  public:
    explicit LoopbackServer(const AssetServer& assets);
    ~LoopbackServer();  // stops and joins

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Binds 127.0.0.1:`port` (0: a free port chosen now) and starts answering on a thread of its own.
    Result<std::uint16_t> start(std::uint16_t port = 0);
    // "http://127.0.0.1:<port>", valid after start().
    std::string origin() const;
    // Stops answering; safe to call more than once.
    void stop();

  private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace lumo
