#pragma once

// The shell plug-in `lumo-shell`: registration and permissions.
//
// Permissions: allow-channel, deny-channel, allow-request-review, deny-request-review,
// allow-appearance, deny-appearance; the set `default` holds the three allow- permissions.

#include "lumo/command.hpp"

namespace lumo_shell {

inline constexpr std::string_view plugin_name = "lumo-shell";

// The command set, ready for lumo::AppBuilder::plugin().
lumo::Plugin plugin();

}  // namespace lumo_shell
