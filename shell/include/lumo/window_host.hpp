#pragma once

// The boundary between the platform-neutral shell core and a window host (WebKitGTK on Linux).
//
// Threads:
// - The main thread runs the host's event loop and owns every window and web view. run_window() is
//   called on it, and every WindowHost method except post_to_main() is called on it only.
// - Asynchronous commands run on the dispatcher's worker threads. They never touch the host directly:
//   each window operation is handed to post_to_main() and the worker waits for its answer.
// - The window's asset requests come through the web view's own scheme and are answered on the main
//   thread from the asset table; --serve's loopback server answers on its own threads, with no host.
//
// Build: the GTK host's shell/src/host/gtk/CMakeLists.txt defines the static library `lumo_gtk_host`
// (linking `lumo_core`) that implements run_window(); shell/CMakeLists.txt links it into `wendelmoor`.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "lumo/result.hpp"
#include "lumo/window_types.hpp"

namespace lumo {

class AppContext;

// What the page's commands may ask of the windows. Labels name windows ("main" is the only one).
// Operations on an unknown label fail with ErrorCode::not_found.
class WindowHost {
  public:
    virtual ~WindowHost() = default;

    // Any thread. Queues the task to run on the main thread, never on the calling thread. Tasks posted
    // after the event loop has ended may be dropped; the core copes with that.
    virtual void post_to_main(std::function<void()> task) = 0;

    // Main thread only, from here on.

    // Labels of the windows that hold a web view.
    virtual std::vector<std::string> window_labels() const = 0;

    // Title bar and frame drawn light or dark.
    virtual Result<void> set_theme(std::string_view label, Theme theme) = 0;
    // The window's own background (shown around and behind the web view).
    virtual Result<void> set_background_colour(std::string_view label, Colour colour) = 0;
    // The web view's background (shown before the page paints and while it resizes).
    virtual Result<void> set_webview_background_colour(std::string_view label, Colour colour) = 0;

    virtual Result<WindowState> window_state(std::string_view label) const = 0;
    // The monitor the window is on, if known.
    virtual Result<std::optional<MonitorInfo>> current_monitor(std::string_view label) const = 0;
    virtual Result<std::optional<MonitorInfo>> primary_monitor(std::string_view label) const = 0;
    virtual Result<std::vector<MonitorInfo>> available_monitors(std::string_view label) const = 0;

    virtual Result<void> close(std::string_view label) = 0;
    virtual Result<void> set_fullscreen(std::string_view label, bool fullscreen) = 0;
    virtual Result<void> toggle_maximize(std::string_view label) = 0;
    virtual Result<void> toggle_devtools(std::string_view label) = 0;

    // Ends the event loop; run_window() then returns `code`.
    virtual void exit(int code) = 0;

    // Opens an outside address with the system's default handler. The core has already checked it
    // against the allow-list; the host opens it as given.
    virtual Result<void> open_external(std::string_view url) = 0;

    // Hands an event to the page of window `label`: {"event": name, "id": listener id, "payload": any}.
    // The page-side bridge calls the listener registered under that id.
    virtual void deliver_event(std::string_view label, const nlohmann::json& event) = 0;

    // The web view engine's version, e.g. "WebKitGTK 2.50.6".
    virtual std::string webview_version() const = 0;
};

// What main() hands the host besides the context.
struct WindowLaunch {
    std::string origin;     // the asset origin on the web view's own scheme, "lumo://game" (no trailing "/")
    std::string start_url;  // origin + "/game/index.html"
    std::vector<std::string>
        extra_args;  // command-line arguments main() did not use (e.g. WebKitWebDriver's)
};

// Implemented by the window host. Called once by main() on the main thread, after the context is built
// and before the event loop starts. Creates the window of config::main_window, injects
// context.init_scripts() into the top frame of every page, loads launch.start_url and runs the event
// loop until the application ends. Answers the exit status (0 after the last window closed, or the
// code given to exit()), or an error when the window cannot be started. The host creates one
// CommandDispatcher (lumo/dispatcher.hpp) for its WindowHost and feeds it every accepted message, and
// calls context.page_loaded(label) whenever a window commits a new page load.
Result<int> run_window(AppContext& context, const WindowLaunch& launch);

}  // namespace lumo
