#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumo {

// The window theme: how the title bar and frame are drawn.
enum class Theme { light, dark };

constexpr std::string_view theme_name(Theme theme) { return theme == Theme::light ? "light" : "dark"; }

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;
    friend bool operator==(const Colour&, const Colour&) = default;
};

// Sizes and positions in physical pixels (logical pixels times the scale factor).
struct PhysicalSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
    friend bool operator==(const PhysicalSize&, const PhysicalSize&) = default;
};

struct PhysicalPosition {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const PhysicalPosition&, const PhysicalPosition&) = default;
};

struct MonitorInfo {
    std::string name;
    PhysicalPosition position;
    PhysicalSize size;
    double scale_factor = 1.0;
};

// A snapshot of one window, as the read-only window commands report it.
struct WindowState {
    PhysicalSize inner_size;  // the web view's area
    PhysicalSize outer_size;  // including the frame
    PhysicalPosition inner_position;
    PhysicalPosition outer_position;
    double scale_factor = 1.0;
    bool fullscreen = false;
    bool maximized = false;
    bool minimized = false;
    bool focused = false;
    bool decorated = true;
    bool resizable = true;
    bool maximizable = true;
    bool minimizable = true;
    bool closable = true;
    bool visible = true;
    std::string title;
    std::optional<Theme> theme;        // none until something set one: the system's choice applies
    std::optional<Colour> background;  // the window's background colour, as last set
};

}  // namespace lumo
