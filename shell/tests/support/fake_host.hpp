#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "lumo/window_host.hpp"

namespace lumo::testing {

// A window host without windows: it records every operation and runs posted tasks only when the test
// pumps them, on the test's own thread (which plays the main thread).
class FakeHost : public WindowHost {
  public:
    FakeHost();

    void post_to_main(std::function<void()> task) override;

    // Runs posted tasks on the calling thread until `done` holds; false if it still does not after a
    // generous while (a hang guard, not a timing check).
    bool pump_until(const std::function<bool()>& done);
    // Runs every task posted so far.
    void run_pending();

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
    std::string webview_version() const override { return "FakeHost 1.0"; }

    // What happened, in order: e.g. "set_theme main dark", "open_external https://…".
    std::vector<std::string> operations;
    std::vector<std::pair<std::string, nlohmann::json>> delivered_events;
    std::map<std::string, WindowState, std::less<>> windows;
    std::optional<int> exit_code;
    // Operations (by name) that fail with ErrorCode::host.
    std::set<std::string, std::less<>> failing;
    // Set when a window operation ran on a thread other than the constructing one.
    bool called_off_main_thread = false;

  private:
    Result<WindowState*> window(std::string_view label);
    Result<const WindowState*> window(std::string_view label) const;
    Result<void> record(std::string_view operation, std::string_view label, std::string_view detail = {});
    void check_thread() const;

    const std::thread::id m_main_thread;
    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::function<void()>> m_tasks;
};

}  // namespace lumo::testing
