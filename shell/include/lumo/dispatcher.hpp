#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "lumo/result.hpp"

namespace lumo {

class AppContext;
class WindowHost;

// Routes the page's command messages: access control first, then the command, synchronously or on the
// worker pool.
//
// Message: the JSON text {"cmd": "plugin:<set>|<command>", "args": {...}} ("args" may be left out).
// The host checks the sender (player page, per-load secret) before handing a message over, as the page
// sent it: members other than `cmd` and `args` are ignored, repeated ones refused. The reply carries the
// command's JSON result, or an Error whose message the page receives as its rejection reason.
class CommandDispatcher {
  public:
    using Reply = std::function<void(Result<nlohmann::json>)>;

    // Main thread. `host` must outlive the dispatcher.
    CommandDispatcher(AppContext& context, WindowHost& host);
    // Main thread. Stops the worker pool: asynchronous commands still waiting for the main thread fail,
    // and every reply not yet given is given (with ErrorCode::shutting_down) before this returns.
    ~CommandDispatcher();

    CommandDispatcher(const CommandDispatcher&) = delete;
    CommandDispatcher& operator=(const CommandDispatcher&) = delete;

    // Main thread. `reply` is called exactly once and always on the main thread: before dispatch()
    // returns for synchronous commands and refusals, later (through WindowHost::post_to_main) for
    // asynchronous ones.
    void dispatch(std::string_view window_label, std::string_view message, Reply reply);

  private:
    struct State;
    std::shared_ptr<State> m_state;
};

}  // namespace lumo
