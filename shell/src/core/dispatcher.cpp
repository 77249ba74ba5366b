/*
 * Routes command messages from windows to plugin handlers. dispatch parses the JSON message,
 * checks access, finds the command and checks its arguments. It then either runs the handler at
 * once on the calling thread or posts it to a small worker pool. A worker result goes through
 * finish, which queues it under the mutex and posts deliver_finished to the main thread, where the
 * stored Reply for its id is called. Handlers on any thread can use run_on_main to do window work
 * on the main thread and wait for it; the destructor sets closing, wakes those waiters, stops the
 * pool, and fails the replies still outstanding.
 */
#include "lumo/dispatcher.hpp"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "lumo/app_context.hpp"
#include "lumo/json_checked.hpp"
#include "lumo/log.hpp"
#include "lumo/window_host.hpp"
#include "worker_pool.hpp"

namespace lumo {
namespace {

constexpr unsigned worker_threads = 2;

Error shutting_down() { return Error{ErrorCode::shutting_down, "the application is shutting down"}; }

// A std::exception thrown by a handler is logged and turned into an internal error naming the
// command, so it does not reach the dispatcher or a worker thread.
Result<nlohmann::json> run_guarded(const CommandHandler& handler, const CommandCall& call) {
    try {
        return handler(call);
    } catch (const std::exception& error) {
        log(LogLevel::error, "command " + call.command + " failed: " + error.what());
        return fail(ErrorCode::internal, "command `" + call.command + "` failed: " + error.what());
    }
}

struct ParsedMessage {
    std::string command;
    nlohmann::json args;
    // Path to the member that parse_json_checked found given twice; it is empty when none was, and
    // check_arguments reads it.
    std::vector<std::string> repeated_member;
};

Result<ParsedMessage> parse_message(std::string_view message) {
    auto checked = parse_json_checked(message);
    const auto& json = checked.value;
    if (json.is_discarded() || !json.is_object())
        return fail(ErrorCode::invalid_argument, "malformed command message");
    const auto cmd = json.find("cmd");
    if (cmd == json.end() || !cmd->is_string())
        return fail(ErrorCode::invalid_argument, "command message without `cmd`");
    ParsedMessage parsed{cmd->get<std::string>(), nlohmann::json::object(),
                         std::move(checked.repeated_member)};
    // A missing or null "args" becomes an empty object; any other non-object value is kept so
    // check_arguments can reject it with the command's name.
    if (const auto args = json.find("args"); args != json.end() && !args->is_null()) parsed.args = *args;
    return parsed;
}

// Arguments must be one object without repeated members.
std::optional<Error> check_arguments(const ParsedMessage& message, std::string_view command) {
    const auto& path = message.repeated_member;
    if (!path.empty()) {
        // A repeated member outside "args", such as a second "cmd", is reported as a malformed
        // message.
        if (path.size() < 2 || path[0] != "args") {
            return Error{ErrorCode::invalid_argument,
                         "malformed command message: `" + path.back() + "` given twice"};
        }
        const std::string reason =
            path.size() == 2 ? "given twice" : "field `" + path.back() + "` given twice";
        return Error{ErrorCode::invalid_argument,
                     "invalid args `" + path[1] + "` for command `" + std::string(command) + "`: " + reason};
    }
    if (!message.args.is_object()) {
        return Error{ErrorCode::invalid_argument,
                     "invalid args for command `" + std::string(command) + "`: not an object"};
    }
    return std::nullopt;
}

std::string short_name(std::string_view full_name) {
    // Keeps the text after the first '|', so "a|get" gives "get"; a name without '|' is kept
    // whole.
    const auto bar = full_name.find('|');
    return std::string(bar == std::string_view::npos ? full_name : full_name.substr(bar + 1));
}

}  // namespace

// Held in a shared_ptr so that tasks posted to the main thread keep only a weak reference and do
// nothing once the state is gone. It is also the AppHandle that each CommandCall carries.
struct CommandDispatcher::State : std::enable_shared_from_this<State>, AppHandle {
    State(AppContext& context, WindowHost& host)
        : context(context), host(host), main_thread(std::this_thread::get_id()) {}

    AppContext& context;
    WindowHost& host;
    const std::thread::id main_thread;
    WorkerPool pool{worker_threads};

    std::mutex mutex;
    std::condition_variable changed;
    bool closing = false;
    std::uint64_t next_id = 0;
    std::map<std::uint64_t, Reply> outstanding;                             // main thread only
    std::deque<std::pair<std::uint64_t, Result<nlohmann::json>>> finished;  // under mutex

    Result<nlohmann::json> run_on_main(std::function<Result<nlohmann::json>(WindowHost&)> op) override {
        // When called from the main thread the work runs directly, because posting it and then
        // waiting would block the very thread that must run it.
        if (std::this_thread::get_id() == main_thread) return op(host);

        struct Pending {
            std::optional<Result<nlohmann::json>> result;
        };
        // Shared between the waiting thread and the posted task, so the result slot stays valid
        // for whichever side finishes last.
        auto pending = std::make_shared<Pending>();
        {
            std::lock_guard lock(mutex);
            if (closing) return std::unexpected(shutting_down());
        }
        host.post_to_main([weak = weak_from_this(), pending, op = std::move(op)] {
            const auto state = weak.lock();
            if (!state) return;
            {
                std::lock_guard lock(state->mutex);
                // Once closing is set the task skips the work; the waiter has already been woken
                // by the destructor and answers shutting_down.
                if (state->closing) return;
            }
            auto result = op(state->host);
            {
                std::lock_guard lock(state->mutex);
                // The result is stored under the mutex so the wait predicate below sees it
                // consistently before notify_all wakes the waiter.
                pending->result = std::move(result);
            }
            state->changed.notify_all();
        });
        std::unique_lock lock(mutex);
        // Wakes when the result arrives or when the destructor sets closing; if both hold, the
        // result is returned.
        changed.wait(lock, [&] { return pending->result.has_value() || closing; });
        if (pending->result) return std::move(*pending->result);
        return std::unexpected(shutting_down());
    }

    // Worker: hands a result to the main thread.
    void finish(std::uint64_t id, Result<nlohmann::json> result) {
        {
            std::lock_guard lock(mutex);
            // Results queue here, so several finishes that land close together are all delivered
            // by whichever deliver_finished runs first.
            finished.emplace_back(id, std::move(result));
        }
        host.post_to_main([weak = weak_from_this()] {
            if (const auto state = weak.lock()) state->deliver_finished();
        });
    }

    // Main thread.
    void deliver_finished() {
        std::deque<std::pair<std::uint64_t, Result<nlohmann::json>>> ready;
        {
            std::lock_guard lock(mutex);
            // Swapping out the queue lets the replies below run with the mutex released.
            ready.swap(finished);
        }
        for (auto& [id, result] : ready) {
            const auto it = outstanding.find(id);
            // An id with no stored reply is skipped.
            if (it == outstanding.end()) continue;
            Reply reply = std::move(it->second);
            outstanding.erase(it);
            reply(std::move(result));
        }
    }
};

CommandDispatcher::CommandDispatcher(AppContext& context, WindowHost& host)
    : m_state(std::make_shared<State>(context, host)) {}

// The order matters. Setting closing and notifying wakes workers blocked in run_on_main so that
// pool.stop can finish. Results that already finished are then delivered, and only the replies
// still outstanding get shutting_down.
CommandDispatcher::~CommandDispatcher() {
    {
        std::lock_guard lock(m_state->mutex);
        m_state->closing = true;
    }
    m_state->changed.notify_all();
    m_state->pool.stop();
    m_state->deliver_finished();
    auto outstanding = std::move(m_state->outstanding);
    for (auto& [id, reply] : outstanding) reply(std::unexpected(shutting_down()));
}

void CommandDispatcher::dispatch(std::string_view window_label, std::string_view message, Reply reply) {
    auto parsed = parse_message(message);
    if (!parsed) return reply(std::unexpected(parsed.error()));

    // Access control comes before anything else looks at the command.
    if (!m_state->context.access_control().allows(window_label, parsed->command)) {
        return reply(fail(ErrorCode::not_allowed,
                          parsed->command + " not allowed on window \"" + std::string(window_label) + "\""));
    }
    const auto* command = m_state->context.find_command(parsed->command);
    if (command == nullptr) return reply(fail(ErrorCode::not_found, "unknown command " + parsed->command));
    if (auto error = check_arguments(*parsed, short_name(parsed->command)))
        return reply(std::unexpected(*error));

    // The handler sees the short name after '|', and the state itself serves as the call's app
    // handle.
    CommandCall call{short_name(parsed->command), std::string(window_label), std::move(parsed->args),
                     *m_state};
    // Immediate commands run and reply on the calling thread before dispatch returns.
    if (command->execution == Execution::immediate) return reply(run_guarded(command->handler, call));

    // The reply is stored under a fresh id before the task is posted, so deliver_finished can find
    // it when the result comes back.
    const std::uint64_t id = m_state->next_id++;
    m_state->outstanding.emplace(id, std::move(reply));
    State* state = m_state.get();  // the pool is joined before the state goes
    state->pool.post([state, id, handler = command->handler, call = std::move(call)] {
        state->finish(id, run_guarded(handler, call));
    });
}

}  // namespace lumo
