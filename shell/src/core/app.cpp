/*
 * Assembles the application from plug-ins and holds what results. AppBuilder starts with the
 * window, webview, app and event plug-ins and takes more through plugin(). build() resolves the
 * capabilities, registers each command under its full name, collects page-load and exit hooks, and
 * picks the start-up scripts from those compiled in. AppContext then serves command lookup and
 * runs the hooks.
 */
#include "lumo/app.hpp"

#include <algorithm>

#include "lumo/core_plugins.hpp"

namespace lumo {

AppContext::AppContext(const AssetTable& assets, Parts parts)
    : m_parts(std::move(parts)), m_asset_server(assets, [&] {
          std::vector<std::string_view> hashes;
          for (const auto& script : m_parts.init_scripts) hashes.push_back(script.hash);
          return hashes;
      }()) {}

const AppContext::RegisteredCommand* AppContext::find_command(std::string_view name) const {
    const auto it = m_parts.commands.find(name);
    return it == m_parts.commands.end() ? nullptr : &it->second;
}

void AppContext::page_loaded(std::string_view window_label) {
    for (const auto& hook : m_parts.page_load_hooks) hook(window_label);
}

void AppContext::run_exit_hooks() {
    for (const auto& hook : m_parts.exit_hooks) hook();
}

AppBuilder::AppBuilder() {
    // One listener table is shared by the app and event plug-ins, so listeners registered through
    // "register_listener" and through "listen" are the same ones that events reach.
    auto listeners = std::make_shared<EventListeners>();
    plugin(window_plugin());
    plugin(webview_plugin());
    plugin(app_plugin(listeners));
    plugin(event_plugin(listeners));
}

AppBuilder& AppBuilder::plugin(Plugin plugin) {
    m_plugins.push_back(std::move(plugin));
    return *this;
}

Result<std::unique_ptr<AppContext>> AppBuilder::build(const AssetTable& assets,
                                                      std::span<const Capability> capabilities,
                                                      std::span<const InitScript> compiled_scripts) && {
    AppContext::Parts parts;

    // This runs before commands are moved out of the plug-ins; any capability naming an unknown
    // permission stops the build.
    auto access = AccessControl::resolve(m_plugins, capabilities);
    if (!access) return std::unexpected(access.error());
    parts.access = std::move(*access);

    // Scripts are injected in this order: the bridge and native-flag scripts first, then each
    // plug-in's scripts in the order the plug-ins were added.
    std::vector<std::string> script_names{std::string(bridge_script), std::string(native_flag_script)};
    for (auto& plugin : m_plugins) {
        for (auto& command : plugin.commands) {
            const std::string name = command_name(plugin.name, command.name);
            const auto [it, added] = parts.commands.emplace(
                name, AppContext::RegisteredCommand{command.execution, std::move(command.handler)});
            // Names include the plug-in, so a clash means two plug-ins share a name and a command,
            // e.g. a second plug-in named "app" that also defines "exit".
            if (!added) return fail(ErrorCode::internal, "command " + name + " registered twice");
        }
        script_names.insert(script_names.end(), plugin.init_scripts.begin(), plugin.init_scripts.end());
        if (plugin.on_page_load) parts.page_load_hooks.push_back(std::move(plugin.on_page_load));
        if (plugin.on_exit) parts.exit_hooks.push_back(std::move(plugin.on_exit));
    }

    for (const auto& name : script_names) {
        const auto it = std::ranges::find(compiled_scripts, name, &InitScript::name);
        if (it == compiled_scripts.end())
            return fail(ErrorCode::not_found, "start-up script " + name + " is not compiled in");
        parts.init_scripts.push_back(*it);
    }
    return std::make_unique<AppContext>(assets, std::move(parts));
}

}  // namespace lumo
