#pragma once

#include <optional>
#include <string_view>

#include "lumo/command.hpp"
#include "lumo/window_types.hpp"

namespace lumo_shell {

// The argument of `appearance`: {"payload": {"appearance": "light" | "dark", "background": text}}.
// Other members of the payload are ignored.
struct AppearanceRequest {
    lumo::Theme appearance;
    std::string_view background;
};

// Fails, naming the argument and the command, when the payload is missing, not an object, lacks a
// field, or holds a field of the wrong type or value. (Repeated fields are refused by the dispatcher.)
lumo::Result<AppearanceRequest> parse_appearance_request(const lumo::CommandCall& call);

// The colour of a `background` text: Unicode white space removed at both ends, then exactly "#rrggbb"
// (hexadecimal digits in either case), alpha 255. Anything else gives no colour.
std::optional<lumo::Colour> parse_background_colour(std::string_view text);

}  // namespace lumo_shell
