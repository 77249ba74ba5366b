#pragma once

// The shell's configuration, fixed at build time. Build settings (application identifier, site origin,
// store listing ids and hosts) come from CMake cache variables; everything else is written here.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "lumo/window_types.hpp"

namespace lumo::config {

inline constexpr std::string_view product_name = "Wendelmoor";
extern const std::string_view version;  // package.json's version, through CMake
inline constexpr std::string_view start_page = "/game/index.html";

// Build settings (CMake: LUMO_APP_ID, LUMO_SITE_ORIGIN, LUMO_PLAY_STORE_ID, LUMO_APP_STORE_ID,
// LUMO_PLAY_STORE_HOST, LUMO_APP_STORE_HOST).
struct BuildSettings {
    std::string_view app_id;         // reverse-domain; names the per-user data folder
    std::string_view site_origin;    // "https://host", no trailing "/"
    std::string_view play_store_id;  // Android package name of the mobile build
    std::string_view app_store_id;   // numeric App Store listing id
    std::string_view play_store_host;
    std::string_view app_store_host;
};
const BuildSettings& build_settings();

struct WindowRecord {
    std::string_view label;
    std::string_view title;
    int width;  // logical pixels, the size when restored
    int height;
    int min_width;
    int min_height;
    bool maximized;
    bool fullscreen;
    bool centered;
    bool resizable;
    bool maximizable;
    bool minimizable;
    bool closable;
    bool decorations;
    bool shadow;
    bool visible;
    bool focused;
    bool focusable;
    bool transparent;
    bool always_on_top;
    bool always_on_bottom;
    bool skip_taskbar;
    bool content_protected;
    Colour background;
    bool file_drop;  // off: drag events reach the page's own handlers
    bool incognito;
    bool zoom_hotkeys;
    bool browser_extensions;
};

inline constexpr WindowRecord main_window{
    .label = "main",
    .title = product_name,
    .width = 1600,
    .height = 900,
    .min_width = 900,
    .min_height = 560,
    .maximized = true,
    .fullscreen = false,
    .centered = false,
    .resizable = true,
    .maximizable = true,
    .minimizable = true,
    .closable = true,
    .decorations = true,
    .shadow = true,
    .visible = true,
    .focused = true,
    .focusable = true,
    .transparent = false,
    .always_on_top = false,
    .always_on_bottom = false,
    .skip_taskbar = false,
    .content_protected = false,
    .background = Colour{18, 18, 20, 255},
    .file_drop = false,
    .incognito = false,
    .zoom_hotkeys = false,
    .browser_extensions = false,
};

// Content-security policy of every HTML page: directive and its fixed sources. The serving rules add
// nonces and script hashes to script-src and style-src. The command channel is a script message
// handler, not a network origin, so connect-src needs only the asset origin itself. Workers (the
// paper's, the web player's offline worker) and the web app manifest come from the origin only. No
// page may be framed by another, change its base address or post a form anywhere. Media may be blob
// URLs: the desktop window's web view plays its own scheme's media only from blobs of their bytes.
struct PolicyDirective {
    std::string_view name;
    std::string_view sources;
};
inline constexpr std::array<PolicyDirective, 12> content_security_policy{{
    {"default-src", "'self'"},
    {"img-src", "'self' data: blob:"},
    {"font-src", "'self' data:"},
    {"media-src", "'self' data: blob:"},
    {"style-src", "'self' 'unsafe-inline'"},
    {"script-src", "'self'"},
    {"connect-src", "'self'"},
    {"worker-src", "'self'"},
    {"manifest-src", "'self'"},
    {"frame-ancestors", "'none'"},
    {"base-uri", "'none'"},
    {"form-action", "'none'"},
}};

// The access-control table: the one capability, granted to the window "main". Each entry names a
// permission or permission set as "<plug-in>:<id>".
inline constexpr std::string_view main_capability_id = "main-capability";
inline constexpr std::array<std::string_view, 12> main_window_permissions{
    "store:default",
    "opener:allow-open-url",
    "window:default",
    "window:allow-close",
    "window:allow-set-fullscreen",
    "window:allow-internal-toggle-maximize",
    "app:default",
    "app:allow-exit",
    "event:default",
    "webview:default",
    "webview:allow-internal-toggle-devtools",
    "lumo-shell:default",
};

// Address patterns the URL opener may open ("*" matches any run of characters).
std::vector<std::string> url_allow_list(const BuildSettings& settings);

}  // namespace lumo::config
