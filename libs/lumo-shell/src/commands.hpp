#pragma once

// The commands of `lumo-shell`, addressed as "plugin:lumo-shell|<name>":
//   channel                          -> "direct" or "microsoft-store"      (at once)
//   request_review                   -> null; nothing is shown on desktop  (worker pool)
//   appearance {payload: {appearance: "light" | "dark", background: text}}
//                                    -> null                               (worker pool)

#include <nlohmann/json.hpp>

#include "lumo/command.hpp"

namespace lumo_shell {

lumo::Result<nlohmann::json> channel(const lumo::CommandCall& call);
lumo::Result<nlohmann::json> request_review(const lumo::CommandCall& call);

// For every window with a web view: the theme, then (when `background` is a colour) the window's and
// the web view's background, each operation on the main thread and awaited before the next. The first
// failing operation ends the command with its error; changes already made stay.
lumo::Result<nlohmann::json> appearance(const lumo::CommandCall& call);

}  // namespace lumo_shell
