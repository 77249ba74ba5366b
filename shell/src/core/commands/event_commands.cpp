/*
 * Keeps the page's event listeners and delivers events to them. Each listener is keyed by its
 * window label and id and holds one event name. The listen and unlisten commands edit that table
 * for the calling window; emit and emit_to look up matching listeners and hand each one an event
 * through the host on the main thread. A new page load in a window drops all of that window's
 * listeners, since ids from the previous page no longer refer to anything.
 */
#include <algorithm>

#include "event_commands.hpp"
#include "lumo/window_host.hpp"

namespace lumo {
namespace {

using nlohmann::json;

// Event names: letters, digits, "-", "/", ":" and "_".
bool valid_event_name(std::string_view name) {
    // Empty names are refused, and "game.saved" is refused because of its dot.
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '/' || c == ':' || c == '_';
    });
}

Result<json> emit(EventListeners& listeners, const CommandCall& call,
                  std::optional<std::string_view> target) {
    const auto event = event_argument(call);
    if (!event) return std::unexpected(event.error());
    // Without a "payload" argument, listeners receive null.
    const json payload = call.args.value("payload", json(nullptr));
    return call.app.run_on_main([&](WindowHost& host) -> Result<json> {
        // Example: window "main" listened to "score" with id 7; emitting "score" with payload 3
        // delivers {"event":"score","id":7,"payload":3} to "main".
        for (const auto& listener : listeners.targets(*event, target)) {
            host.deliver_event(listener.window,
                               {{"event", *event}, {"id", listener.id}, {"payload", payload}});
        }
        return nullptr;
    });
}

}  // namespace

void EventListeners::listen(std::string window, std::uint64_t id, std::string event) {
    // Registering the same id again in the same window replaces its event name rather than adding
    // a second listener.
    m_listeners[{std::move(window), id}] = std::move(event);
}

void EventListeners::unlisten(std::string_view window, std::uint64_t id) {
    // The event name plays no part here; removing an id that is not there does nothing.
    m_listeners.erase(std::pair<std::string, std::uint64_t>(window, id));
}

void EventListeners::forget_window(std::string_view window) {
    std::erase_if(m_listeners, [&](const auto& entry) { return entry.first.first == window; });
}

std::vector<EventListeners::Target> EventListeners::targets(std::string_view event,
                                                            std::optional<std::string_view> window) const {
    std::vector<Target> out;
    for (const auto& [key, listened] : m_listeners) {
        // Results follow map order, by window label and then id; when no window is given,
        // listeners in every window match.
        if (listened == event && (!window || key.first == *window)) out.push_back({key.first, key.second});
    }
    return out;
}

Result<std::string> event_argument(const CommandCall& call) {
    auto event = argument<std::string>(call, "event");
    // A missing or non-string argument passes the error from argument() on unchanged.
    if (event && !valid_event_name(*event))
        return std::unexpected(invalid_argument(call, "event", "not an event name"));
    return event;
}

Command listen_command(std::string name, std::shared_ptr<EventListeners> listeners) {
    return {std::move(name), Execution::immediate, [listeners](const CommandCall& call) -> Result<json> {
                const auto event = event_argument(call);
                if (!event) return std::unexpected(event.error());
                // The page-side listener id arrives as "handler" here and as "eventId" on removal.
                const auto handler = argument<std::uint64_t>(call, "handler");
                if (!handler) return std::unexpected(handler.error());
                listeners->listen(call.window_label, *handler, *event);
                return nullptr;
            }};
}

Command unlisten_command(std::string name, std::shared_ptr<EventListeners> listeners) {
    return {std::move(name), Execution::immediate, [listeners](const CommandCall& call) -> Result<json> {
                const auto event = event_argument(call);
                if (!event) return std::unexpected(event.error());
                // The event argument is still required and checked, though only the window and the
                // id decide what is removed.
                const auto id = argument<std::uint64_t>(call, "eventId");
                if (!id) return std::unexpected(id.error());
                listeners->unlisten(call.window_label, *id);
                return nullptr;
            }};
}

Plugin event_plugin(std::shared_ptr<EventListeners> listeners) {
    std::vector<Command> commands{
        listen_command("listen", listeners),
        unlisten_command("unlisten", listeners),
        {"emit", Execution::immediate,
         [listeners](const CommandCall& call) { return emit(*listeners, call, std::nullopt); }},
        {"emit_to", Execution::immediate,
         [listeners](const CommandCall& call) -> Result<json> {
             // emit_to delivers only to listeners in the target window; an unknown label simply
             // matches nothing.
             const auto target = argument<std::string>(call, "target");
             if (!target) return std::unexpected(target.error());
             return emit(*listeners, call, *target);
         }},
    };
    Plugin plugin{.name = "event", .commands = std::move(commands)};
    plugin.on_page_load = [listeners](std::string_view window) { listeners->forget_window(window); };
    plugin.permissions = allow_and_deny_permissions(plugin.commands);
    plugin.sets.push_back(allow_set("default", {"listen", "unlisten", "emit", "emit_to"}));
    return plugin;
}

}  // namespace lumo
