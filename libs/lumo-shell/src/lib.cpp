/*
 * Registers the lumo-shell command table: `channel` runs at once, and the other two run on the
 * worker pool.
 */
#include "lib.hpp"

#include "commands.hpp"

namespace lumo_shell {

lumo::Plugin plugin() {
    lumo::Plugin plugin{
        .name = std::string(plugin_name),
        .commands =
            {
                {"channel", lumo::Execution::immediate, channel},
                {"request_review", lumo::Execution::background, request_review},
                {"appearance", lumo::Execution::background, appearance},
            },
    };
    // Permissions come from the command list, one allow and one deny per command, in command
    // order.
    plugin.permissions = lumo::allow_and_deny_permissions(plugin.commands);
    plugin.sets.push_back(lumo::allow_set("default", {"channel", "request_review", "appearance"}));
    return plugin;
}

}  // namespace lumo_shell
