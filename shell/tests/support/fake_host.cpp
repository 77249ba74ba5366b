/*
 * FakeHost stands in for a real window host in tests. It starts with one "main" window, and its
 * operations look up the label, append a text line to `operations` unless the operation is listed
 * in `failing`, and only then change that window's stored state. Tasks posted from any thread
 * queue under a mutex, and the test's thread drains them with pump_until or run_pending, so that
 * thread plays the main thread. check_thread flags any recorded or queried call made from a thread
 * other than the one that constructed the host.
 */
#include "fake_host.hpp"

namespace lumo::testing {

// The main thread is whichever thread constructs the host, so tests must build it on the thread
// that will pump tasks.
FakeHost::FakeHost() : m_main_thread(std::this_thread::get_id()) {
    WindowState main;
    main.inner_size = {1600, 900};
    main.outer_size = {1600, 937};
    main.inner_position = {0, 37};
    main.maximized = true;
    main.title = "Wendelmoor";
    main.background = Colour{18, 18, 20, 255};
    // This is the only window at start; any other label gets not_found until a test adds an entry
    // to `windows`.
    windows.emplace("main", main);
}

void FakeHost::post_to_main(std::function<void()> task) {
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }
    // The notify happens after the lock is released, so a woken pump_until can take the task at
    // once.
    m_posted.notify_all();
}

bool FakeHost::pump_until(const std::function<bool()>& done) {
    // The deadline is set once for the whole pump, not per task, so a steady stream of tasks still
    // gives up after twenty seconds in total.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        std::function<void()> task;
        {
            std::unique_lock lock(m_mutex);
            // When the wait times out with the queue still empty, the last check of `done`
            // decides, so a condition that became true just then still counts as success.
            if (!m_posted.wait_until(lock, give_up, [&] { return !m_tasks.empty(); })) return done();
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        // The task runs outside the lock, so it may itself call post_to_main without deadlocking.
        task();
    }
    return true;
}

void FakeHost::run_pending() {
    std::deque<std::function<void()>> tasks;
    {
        std::lock_guard lock(m_mutex);
        // Swapping takes a snapshot, so tasks posted by these tasks stay queued until the next
        // call.
        tasks.swap(m_tasks);
    }
    for (auto& task : tasks) task();
}

void FakeHost::check_thread() const {
    if (std::this_thread::get_id() != m_main_thread)
        const_cast<FakeHost*>(this)->called_off_main_thread = true;
}

Result<WindowState*> FakeHost::window(std::string_view label) {
    const auto it = windows.find(label);
    if (it == windows.end()) return fail(ErrorCode::not_found, "no window " + std::string(label));
    // The pointer stays valid as long as the map entry exists, because std::map does not move its
    // nodes.
    return &it->second;
}

Result<const WindowState*> FakeHost::window(std::string_view label) const {
    const auto it = windows.find(label);
    if (it == windows.end()) return fail(ErrorCode::not_found, "no window " + std::string(label));
    return &it->second;
}

Result<void> FakeHost::record(std::string_view operation, std::string_view label, std::string_view detail) {
    check_thread();
    // The failure check comes before recording, so a failed operation leaves no line, and callers
    // that return early also leave the window unchanged; for example, with "set_theme" in
    // `failing`, set_theme returns a host error "set_theme failed" and the theme is untouched.
    if (failing.contains(operation)) return fail(ErrorCode::host, std::string(operation) + " failed");
    std::string line = std::string(operation) + " " + std::string(label);
    // This produces lines such as "set_fullscreen main true", or "close main" when there is no
    // detail.
    if (!detail.empty()) line += " " + std::string(detail);
    operations.push_back(line);
    return {};
}

std::vector<std::string> FakeHost::window_labels() const {
    check_thread();
    std::vector<std::string> labels;
    for (const auto& [label, state] : windows) labels.push_back(label);
    return labels;
}

namespace {
std::string colour_text(Colour c) {
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue) + "," +
           std::to_string(c.alpha);
}
}  // namespace

Result<void> FakeHost::set_theme(std::string_view label, Theme theme) {
    auto state = window(label);
    if (!state) return std::unexpected(state.error());
    // The order is lookup, then record, then mutate; an unknown label fails before anything is
    // recorded.
    if (auto done = record("set_theme", label, theme_name(theme)); !done) return done;
    (*state)->theme = theme;
    return {};
}

Result<void> FakeHost::set_background_colour(std::string_view label, Colour colour) {
    auto state = window(label);
    if (!state) return std::unexpected(state.error());
    if (auto done = record("set_background_colour", label, colour_text(colour)); !done) return done;
    (*state)->background = colour;
    return {};
}

Result<void> FakeHost::set_webview_background_colour(std::string_view label, Colour colour) {
    if (auto state = window(label); !state) return std::unexpected(state.error());
    // The webview colour is only recorded; WindowState keeps no field for it.
    return record("set_webview_background_colour", label, colour_text(colour));
}

Result<WindowState> FakeHost::window_state(std::string_view label) const {
    check_thread();
    auto state = window(label);
    if (!state) return std::unexpected(state.error());
    // The caller gets a copy, so later changes to the window don't show in it.
    return **state;
}

Result<std::optional<MonitorInfo>> FakeHost::current_monitor(std::string_view label) const {
    if (auto state = window(label); !state) return std::unexpected(state.error());
    // These are fixed answers for any existing window: current_monitor always reports Fake-1,
    // primary_monitor reports none, and available_monitors lists two screens with scales 1.0 and
    // 2.0.
    return MonitorInfo{"Fake-1", {0, 0}, {1920, 1080}, 1.0};
}

Result<std::optional<MonitorInfo>> FakeHost::primary_monitor(std::string_view label) const {
    if (auto state = window(label); !state) return std::unexpected(state.error());
    return std::optional<MonitorInfo>{};
}

Result<std::vector<MonitorInfo>> FakeHost::available_monitors(std::string_view label) const {
    if (auto state = window(label); !state) return std::unexpected(state.error());
    return std::vector<MonitorInfo>{{"Fake-1", {0, 0}, {1920, 1080}, 1.0},
                                    {"Fake-2", {1920, 0}, {2560, 1440}, 2.0}};
}

Result<void> FakeHost::close(std::string_view label) {
    if (auto state = window(label); !state) return std::unexpected(state.error());
    // Closing only records the operation; the window stays in `windows`.
    return record("close", label);
}

Result<void> FakeHost::set_fullscreen(std::string_view label, bool fullscreen) {
    auto state = window(label);
    if (!state) return std::unexpected(state.error());
    if (auto done = record("set_fullscreen", label, fullscreen ? "true" : "false"); !done) return done;
    (*state)->fullscreen = fullscreen;
    return {};
}

Result<void> FakeHost::toggle_maximize(std::string_view label) {
    auto state = window(label);
    if (!state) return std::unexpected(state.error());
    if (auto done = record("toggle_maximize", label); !done) return done;
    (*state)->maximized = !(*state)->maximized;
    return {};
}

Result<void> FakeHost::toggle_devtools(std::string_view label) {
    if (auto state = window(label); !state) return std::unexpected(state.error());
    return record("toggle_devtools", label);
}

void FakeHost::exit(int code) {
    check_thread();
    exit_code = code;
}

// The URL takes the label slot in the record, and no window lookup happens.
Result<void> FakeHost::open_external(std::string_view url) { return record("open_external", url); }

void FakeHost::deliver_event(std::string_view label, const nlohmann::json& event) {
    check_thread();
    delivered_events.emplace_back(std::string(label), event);
}

}  // namespace lumo::testing
