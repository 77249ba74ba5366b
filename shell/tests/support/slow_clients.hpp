#pragma once

// Slow clients against the loopback server: connections that start a request and then trickle it a
// byte at a time, never finishing its head.

#include <chrono>
#include <cstdint>
#include <string>

namespace lumo::testing {

struct SlowClientsReport {
    int opened = 0;
    int answered = 0;                        // connections that got any answer
    int closed = 0;                          // connections the server closed
    double longest_held_seconds = 0;         // from opening to being closed, among the closed ones
    bool complete_request_answered = false;  // one ordinary request sent alongside
};

// Opens `count` connections to 127.0.0.1:`port`, a third each: slow headers; a request line trickled
// from its first byte; 30 KiB of headers, then a trickle. Every `interval` each open one gets one more
// byte, until `duration` has passed. `on_ready` runs once all are open.
SlowClientsReport run_slow_clients(std::uint16_t port, int count, std::chrono::milliseconds duration,
                                   std::chrono::milliseconds interval, void (*on_ready)());

// "opened 600 answered 0 closed 600 longest_held 0.012 complete_answered 1", and back.
std::string to_line(const SlowClientsReport& report);
bool from_line(const std::string& line, SlowClientsReport& report);

}  // namespace lumo::testing
