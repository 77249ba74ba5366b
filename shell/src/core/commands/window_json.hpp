/*
 * Converts window and monitor types into the JSON shapes that the window and webview commands
 * answer with.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "lumo/window_types.hpp"

namespace lumo {

inline nlohmann::json size_json(PhysicalSize size) {
    return {{"width", size.width}, {"height", size.height}};
}

inline nlohmann::json position_json(PhysicalPosition position) {
    return {{"x", position.x}, {"y", position.y}};
}

inline nlohmann::json colour_json(Colour colour) {
    // A colour is a four-element array in red, green, blue, alpha order, not an object.
    return nlohmann::json::array({colour.red, colour.green, colour.blue, colour.alpha});
}

inline nlohmann::json monitor_json(const MonitorInfo& monitor) {
    // Monitor keys use camelCase "scaleFactor", and the nested position and size use the same
    // shapes as windows.
    return {{"name", monitor.name},
            {"position", position_json(monitor.position)},
            {"size", size_json(monitor.size)},
            {"scaleFactor", monitor.scale_factor}};
}

}  // namespace lumo
