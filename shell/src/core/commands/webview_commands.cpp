/*
 * Registers the "webview" plugin, which models exactly one web view per window. Each web view
 * shares its window's label, sits at the origin of the window, and takes the window's inner size.
 * Every handler does its work on the main thread through run_on_main and answers JSON.
 */
#include "lumo/core_plugins.hpp"
#include "lumo/window_host.hpp"
#include "window_json.hpp"

namespace lumo {

// One web view per window, filling the window's inner area.
Plugin webview_plugin() {
    using nlohmann::json;
    std::vector<Command> commands{
        {"get_all_webviews", Execution::immediate,
         [](const CommandCall& call) {
             return call.app.run_on_main([](WindowHost& host) -> Result<json> {
                 json list = json::array();
                 for (const auto& label : host.window_labels())
                     list.push_back({{"label", label}, {"windowLabel", label}});
                 return list;
             });
         }},
        {"webview_position", Execution::immediate,
         [](const CommandCall& call) {
             return call.app.run_on_main([&](WindowHost& host) -> Result<json> {
                 auto state = host.window_state(call.window_label);
                 if (!state) return std::unexpected(state.error());
                 // The state lookup still runs so that an unknown window label gives an error; the
                 // position itself is always {x:0,y:0} within the window.
                 return position_json({0, 0});
             });
         }},
        {"webview_size", Execution::immediate,
         [](const CommandCall& call) {
             return call.app.run_on_main([&](WindowHost& host) -> Result<json> {
                 auto state = host.window_state(call.window_label);
                 if (!state) return std::unexpected(state.error());
                 return size_json(state->inner_size);
             });
         }},
        {"internal_toggle_devtools", Execution::immediate,
         [](const CommandCall& call) {
             return call.app.run_on_main([&](WindowHost& host) -> Result<json> {
                 if (auto done = host.toggle_devtools(call.window_label); !done)
                     return std::unexpected(done.error());
                 return nullptr;
             });
         }},
    };
    Plugin plugin{.name = "webview", .commands = std::move(commands)};
    plugin.permissions = allow_and_deny_permissions(plugin.commands);
    // The default set covers the three query commands; internal_toggle_devtools stays outside it.
    plugin.sets.push_back(allow_set("default", {"get_all_webviews", "webview_position", "webview_size"}));
    return plugin;
}

}  // namespace lumo
