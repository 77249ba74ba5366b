/*
 * Defines the "app" plug-in: fixed facts about the build, the web view's version, listener
 * registration shared with the event plug-in, and exit. Its default set grants every command
 * except exit, which needs its own allow-exit permission.
 */
#include "event_commands.hpp"
#include "lumo/config.hpp"
#include "lumo/window_host.hpp"

namespace lumo {
namespace {

using nlohmann::json;

Command constant(std::string name, json value) {
    return {std::move(name), Execution::immediate,
            [value = std::move(value)](const CommandCall&) -> Result<json> { return value; }};
}

}  // namespace

Plugin app_plugin(std::shared_ptr<EventListeners> listeners) {
    std::vector<Command> commands{
        constant("name", config::product_name),
        constant("version", config::version),
        constant("identifier", config::build_settings().app_id),
        constant("bundle_type", nullptr),
        constant("supports_multiple_windows", false),
        {"shell_version", Execution::immediate,
         [](const CommandCall& call) {
             // Host methods run on the main thread, so the version is fetched there.
             return call.app.run_on_main(
                 [](WindowHost& host) -> Result<json> { return host.webview_version(); });
         }},
        listen_command("register_listener", listeners),
        unlisten_command("remove_listener", listeners),
        {"exit", Execution::immediate,
         [](const CommandCall& call) -> Result<json> {
             // A missing "code" means 0; a non-integer such as 1.5 is refused.
             const json code = call.args.value("code", json(0));
             if (!code.is_number_integer())
                 return std::unexpected(invalid_argument(call, "code", "not an integer"));
             // The task captures `code` by reference, so it relies on run_on_main having run it
             // before returning.
             return call.app.run_on_main([&](WindowHost& host) -> Result<json> {
                 host.exit(code.get<int>());
                 return nullptr;
             });
         }},
    };
    Plugin plugin{.name = "app", .commands = std::move(commands)};
    plugin.permissions = allow_and_deny_permissions(plugin.commands);
    plugin.sets.push_back(
        allow_set("default", {"name", "version", "identifier", "bundle_type", "supports_multiple_windows",
                              "shell_version", "register_listener", "remove_listener"}));
    return plugin;
}

}  // namespace lumo
