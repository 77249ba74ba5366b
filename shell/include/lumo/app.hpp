#pragma once

#include <memory>
#include <span>
#include <vector>

#include "lumo/access_control.hpp"
#include "lumo/app_context.hpp"
#include "lumo/command.hpp"

namespace lumo {

// Collects the command sets and builds the application context from them.
class AppBuilder {
  public:
    // Registers the built-in window, web-view, app and event command sets.
    AppBuilder();

    AppBuilder& plugin(Plugin plugin);

    // Resolves the command table, the access-control table and the start-up scripts: the command
    // channel's entry point and the shell flag first, then what the plug-ins add, in registration
    // order. Fails on a duplicate command, a capability naming an unknown permission, or a start-up
    // script that is not compiled in.
    Result<std::unique_ptr<AppContext>> build(const AssetTable& assets,
                                              std::span<const Capability> capabilities,
                                              std::span<const InitScript> compiled_scripts) &&;

  private:
    std::vector<Plugin> m_plugins;
};

// The start-up scripts every page gets from the shell itself.
inline constexpr std::string_view bridge_script = "bridge.js";
inline constexpr std::string_view native_flag_script = "native-flag.js";

}  // namespace lumo
