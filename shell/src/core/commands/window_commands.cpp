/*
 * Registers the "window" plugin. Read-only commands copy one field of the calling window's state
 * into JSON, monitor commands report the window's monitors, and a few operations change the window
 * and answer null. state_query and window_operation build most commands so that each runs its body
 * on the main thread through run_on_main, looking up the window by the call's window_label. The
 * default permission set holds every command except the state-changing operations.
 */
#include "lumo/core_plugins.hpp"
#include "lumo/window_host.hpp"
#include "window_json.hpp"

namespace lumo {
namespace {

using nlohmann::json;

// A read-only query of the calling window's state.
Command state_query(std::string name, std::function<json(const WindowState&)> pick) {
    // pick is moved into the handler and called on the main thread with the window's current
    // state; a failed window_state lookup, such as an unknown label, is returned as the error.
    return {name, Execution::immediate, [pick = std::move(pick)](const CommandCall& call) {
                return call.app.run_on_main([&](WindowHost& host) -> Result<json> {
                    auto state = host.window_state(call.window_label);
                    if (!state) return std::unexpected(state.error());
                    return pick(*state);
                });
            }};
}

// An operation on the calling window that answers null.
Command window_operation(std::string name,
                         std::function<Result<void>(WindowHost&, const CommandCall&)> operate) {
    // The operation returns nothing on success; the handler turns that into JSON null and passes
    // an error through unchanged.
    return {name, Execution::immediate, [operate = std::move(operate)](const CommandCall& call) {
                return call.app.run_on_main([&](WindowHost& host) -> Result<json> {
                    if (auto done = operate(host, call); !done) return std::unexpected(done.error());
                    return nullptr;
                });
            }};
}

// A monitor lookup can succeed yet find no monitor; that case answers null rather than an error.
Result<json> optional_monitor(Result<std::optional<MonitorInfo>> monitor) {
    if (!monitor) return std::unexpected(monitor.error());
    return *monitor ? monitor_json(**monitor) : json(nullptr);
}

}  // namespace

Plugin window_plugin() {
    std::vector<Command> commands{
        state_query("inner_size", [](const WindowState& s) { return size_json(s.inner_size); }),
        state_query("outer_size", [](const WindowState& s) { return size_json(s.outer_size); }),
        state_query("inner_position", [](const WindowState& s) { return position_json(s.inner_position); }),
        state_query("outer_position", [](const WindowState& s) { return position_json(s.outer_position); }),
        state_query("scale_factor", [](const WindowState& s) { return json(s.scale_factor); }),
        state_query("is_fullscreen", [](const WindowState& s) { return json(s.fullscreen); }),
        state_query("is_maximized", [](const WindowState& s) { return json(s.maximized); }),
        state_query("is_minimized", [](const WindowState& s) { return json(s.minimized); }),
        state_query("is_focused", [](const WindowState& s) { return json(s.focused); }),
        state_query("is_decorated", [](const WindowState& s) { return json(s.decorated); }),
        state_query("is_resizable", [](const WindowState& s) { return json(s.resizable); }),
        state_query("is_maximizable", [](const WindowState& s) { return json(s.maximizable); }),
        state_query("is_minimizable", [](const WindowState& s) { return json(s.minimizable); }),
        state_query("is_closable", [](const WindowState& s) { return json(s.closable); }),
        state_query("is_visible", [](const WindowState& s) { return json(s.visible); }),
        state_query("title", [](const WindowState& s) { return json(s.title); }),
        state_query(
            "theme",
            [](const WindowState& s) { return s.theme ? json(theme_name(*s.theme)) : json(nullptr); }),
        state_query(
            "background_color",
            [](const WindowState& s) { return s.background ? colour_json(*s.background) : json(nullptr); }),
        {"current_monitor", Execution::immediate,
         [](const CommandCall& call) {
             // The monitor is looked up relative to the calling window's label, on the main
             // thread.
             return call.app.run_on_main(
                 [&](WindowHost& host) { return optional_monitor(host.current_monitor(call.window_label)); });
         }},
        {"primary_monitor", Execution::immediate,
         [](const CommandCall& call) {
             return call.app.run_on_main(
                 [&](WindowHost& host) { return optional_monitor(host.primary_monitor(call.window_label)); });
         }},
        {"available_monitors", Execution::immediate,
         [](const CommandCall& call) {
             return call.app.run_on_main([&](WindowHost& host) -> Result<json> {
                 // Each monitor becomes one object in the list, so having no monitors answers an
                 // empty array.
                 auto monitors = host.available_monitors(call.window_label);
                 if (!monitors) return std::unexpected(monitors.error());
                 json list = json::array();
                 for (const auto& monitor : *monitors) list.push_back(monitor_json(monitor));
                 return list;
             });
         }},
        window_operation(
            "close", [](WindowHost& host, const CommandCall& call) { return host.close(call.window_label); }),
        window_operation("set_fullscreen",
                         [](WindowHost& host, const CommandCall& call) -> Result<void> {
                             // "value" must be a boolean; argument's error is returned before the
                             // window is touched.
                             const auto value = argument<bool>(call, "value");
                             if (!value) return std::unexpected(value.error());
                             return host.set_fullscreen(call.window_label, *value);
                         }),
        window_operation("internal_toggle_maximize",
                         [](WindowHost& host, const CommandCall& call) {
                             // Flips the maximized state and answers null; like close and
                             // set_fullscreen it is kept out of the default set below.
                             return host.toggle_maximize(call.window_label);
                         }),
    };

    Plugin plugin{.name = "window", .commands = std::move(commands)};
    plugin.permissions = allow_and_deny_permissions(plugin.commands);
    // The default set is built by excluding three names by hand, so a new command that changes the
    // window must be added to this test or it becomes allowed by default.
    std::vector<std::string> queries;
    for (const auto& command : plugin.commands) {
        if (command.name != "close" && command.name != "set_fullscreen" &&
            command.name != "internal_toggle_maximize") {
            queries.push_back(command.name);
        }
    }
    plugin.sets.push_back(allow_set("default", queries));
    return plugin;
}

}  // namespace lumo
