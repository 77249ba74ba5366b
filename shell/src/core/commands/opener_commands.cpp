/*
 * Defines the "opener" plug-in. Its one command opens an outside URL only when the allow-list
 * admits it, and the plug-in can also add the link-intercepting start-up script.
 */
#include "lumo/core_plugins.hpp"
#include "lumo/log.hpp"
#include "lumo/window_host.hpp"

namespace lumo {

Plugin opener_plugin(OpenerOptions options) {
    auto allow_list = std::make_shared<const UrlAllowList>(std::move(options.allow_list));
    std::vector<Command> commands{
        {"open_url", Execution::immediate,
         [allow_list](const CommandCall& call) -> Result<nlohmann::json> {
             const auto url = argument<std::string>(call, "url");
             if (!url) return std::unexpected(url.error());
             // A refusal is logged as well as returned as not_allowed, before the host is
             // involved.
             if (!allow_list->allows(*url)) {
                 log(LogLevel::warn, "refused to open " + *url + ": not on the allow-list");
                 return fail(ErrorCode::not_allowed, "not allowed to open url " + *url);
             }
             return call.app.run_on_main([&](WindowHost& host) -> Result<nlohmann::json> {
                 if (auto opened = host.open_external(*url); !opened) return std::unexpected(opened.error());
                 return nullptr;
             });
         }},
    };
    Plugin plugin{.name = "opener", .commands = std::move(commands)};
    plugin.permissions = allow_and_deny_permissions(plugin.commands);
    plugin.sets.push_back(allow_set("default", {"open_url"}));
    // When this script is added, AppBuilder::build requires "link-intercept.js" among the compiled
    // scripts, or the build fails as not_found.
    if (options.intercept_links) plugin.init_scripts.push_back("link-intercept.js");
    return plugin;
}

}  // namespace lumo
