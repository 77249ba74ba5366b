/*
 * Builds the names that commands are registered and permitted under, plus the standard permissions
 * and argument error for them.
 */
#include "lumo/command.hpp"

namespace lumo {

std::string command_name(std::string_view plugin, std::string_view command) {
    // E.g. plug-in "app" and command "exit" give "plugin:app|exit", the form on which both
    // AccessControl and the command table are keyed.
    return "plugin:" + std::string(plugin) + "|" + std::string(command);
}

namespace {

std::string hyphenated(std::string_view command) {
    std::string out(command);
    for (char& c : out) {
        if (c == '_') c = '-';
    }
    return out;
}

}  // namespace

std::vector<Permission> allow_and_deny_permissions(const std::vector<Command>& commands) {
    std::vector<Permission> permissions;
    for (const auto& command : commands) {
        // Each command yields two permissions; "supports_multiple_windows" gives
        // "allow-supports-multiple-windows" and "deny-supports-multiple-windows".
        permissions.push_back({"allow-" + hyphenated(command.name), {command.name}, {}});
        permissions.push_back({"deny-" + hyphenated(command.name), {}, {command.name}});
    }
    return permissions;
}

PermissionSet allow_set(std::string id, const std::vector<std::string>& commands) {
    PermissionSet set{std::move(id), {}};
    // Members use the same hyphenated "allow-" ids, so a set resolves only when each listed
    // command also has the permissions that allow_and_deny_permissions generates.
    for (const auto& command : commands) set.permissions.push_back("allow-" + hyphenated(command));
    return set;
}

Error invalid_argument(const CommandCall& call, std::string_view name, std::string_view reason) {
    return Error{ErrorCode::invalid_argument, "invalid args `" + std::string(name) + "` for command `" +
                                                  call.command + "`: " + std::string(reason)};
}

}  // namespace lumo
