/*
 * Turns capabilities into, for each window label, the set of full command names it may call, and
 * then answers for each call whether a window may run a command. resolve() walks every capability
 * and expands each "<plug-in>:<id>" reference into that plug-in's allow and deny lists. It merges
 * all capabilities of the same window into one Grant and keeps allow minus deny, so a deny from
 * any capability of that window wins.
 */
#include "lumo/access_control.hpp"

#include <algorithm>

namespace lumo {
namespace {

// Command names collected for one window across all its capabilities, already in
// "plugin:<name>|<command>" form.
struct Grant {
    std::set<std::string, std::less<>> allow;
    std::set<std::string, std::less<>> deny;
};

const Plugin* find_plugin(std::span<const Plugin> plugins, std::string_view name) {
    const auto it = std::ranges::find(plugins, name, &Plugin::name);
    return it == plugins.end() ? nullptr : &*it;
}

void add_permission(const Plugin& plugin, const Permission& permission, Grant& grant) {
    for (const auto& command : permission.allow) grant.allow.insert(command_name(plugin.name, command));
    for (const auto& command : permission.deny) grant.deny.insert(command_name(plugin.name, command));
}

// Adds "<plug-in>:<permission or set>" to the grant.
Result<void> add_reference(std::span<const Plugin> plugins, std::string_view reference, Grant& grant) {
    const auto colon = reference.find(':');
    const Plugin* plugin =
        colon == std::string_view::npos ? nullptr : find_plugin(plugins, reference.substr(0, colon));
    // A reference with no ":" never reaches find_plugin and fails the same way as an unknown
    // plug-in.
    if (plugin == nullptr) return fail(ErrorCode::not_found, "unknown permission " + std::string(reference));
    const std::string_view id = reference.substr(colon + 1);

    // The id is matched against the plug-in's permissions first, then its sets; a set's members
    // must be permission ids of the same plug-in, not other sets.
    if (const auto it = std::ranges::find(plugin->permissions, id, &Permission::id);
        it != plugin->permissions.end()) {
        add_permission(*plugin, *it, grant);
        return {};
    }
    const auto set = std::ranges::find(plugin->sets, id, &PermissionSet::id);
    if (set == plugin->sets.end())
        return fail(ErrorCode::not_found, "unknown permission " + std::string(reference));
    for (const auto& member : set->permissions) {
        const auto it = std::ranges::find(plugin->permissions, member, &Permission::id);
        if (it == plugin->permissions.end()) {
            return fail(ErrorCode::not_found, "unknown permission " + plugin->name + ":" + member +
                                                  " in set " + std::string(reference));
        }
        add_permission(*plugin, *it, grant);
    }
    return {};
}

}  // namespace

Result<AccessControl> AccessControl::resolve(std::span<const Plugin> plugins,
                                             std::span<const Capability> capabilities) {
    std::map<std::string, Grant, std::less<>> grants;
    for (const auto& capability : capabilities) {
        Grant& grant = grants[std::string(capability.window)];
        for (const auto reference : capability.permissions) {
            if (auto added = add_reference(plugins, reference, grant); !added)
                return std::unexpected(added.error());
        }
    }
    AccessControl access;
    // Example: one capability for "main" holds "app:allow-exit" and another holds "app:deny-exit";
    // both land in the same Grant, and set_difference leaves "plugin:app|exit" out. set_difference
    // needs sorted input, which the std::set members give.
    for (auto& [window, grant] : grants) {
        auto& allowed = access.m_allowed[window];
        std::ranges::set_difference(grant.allow, grant.deny, std::inserter(allowed, allowed.end()));
    }
    return access;
}

bool AccessControl::allows(std::string_view window_label, std::string_view command) const {
    const auto window = m_allowed.find(window_label);
    // A window label that no capability named has no entry and is refused every command.
    return window != m_allowed.end() && window->second.contains(command);
}

}  // namespace lumo
