#pragma once

// The WebKitGTK window host: one GTK window holding one web view. GTK and WebKit types stay in the
// implementation file.

#include <memory>

#include "lumo/window_host.hpp"

namespace lumo::gtk {

class GtkHost final : public WindowHost {
  public:
    // Main thread, after gtk_init. Creates the window of the window record (not shown yet).
    GtkHost(AppContext& context, const WindowLaunch& launch);
    ~GtkHost() override;

    GtkHost(const GtkHost&) = delete;
    GtkHost& operator=(const GtkHost&) = delete;

    // Shows the window, loads the start page and runs the event loop; answers the exit status.
    int run();

    void post_to_main(std::function<void()> task) override;
    std::vector<std::string> window_labels() const override;
    Result<void> set_theme(std::string_view label, Theme theme) override;
    Result<void> set_background_colour(std::string_view label, Colour colour) override;
    Result<void> set_webview_background_colour(std::string_view label, Colour colour) override;
    Result<WindowState> window_state(std::string_view label) const override;
    Result<std::optional<MonitorInfo>> current_monitor(std::string_view label) const override;
    Result<std::optional<MonitorInfo>> primary_monitor(std::string_view label) const override;
    Result<std::vector<MonitorInfo>> available_monitors(std::string_view label) const override;
    Result<void> close(std::string_view label) override;
    Result<void> set_fullscreen(std::string_view label, bool fullscreen) override;
    Result<void> toggle_maximize(std::string_view label) override;
    Result<void> toggle_devtools(std::string_view label) override;
    void exit(int code) override;
    Result<void> open_external(std::string_view url) override;
    void deliver_event(std::string_view label, const nlohmann::json& event) override;
    std::string webview_version() const override;

  private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace lumo::gtk
