#pragma once

#include <glib.h>

#include <array>
#include <functional>

namespace lumo::gtk {

// A logout (SIGTERM, SIGHUP) or Ctrl+C (SIGINT) ends the window mode as Quit does: `quit` runs on the
// main loop, which then ends, and the exit saves follow. The handlers go with this object.
class StopSignals {
  public:
    explicit StopSignals(std::function<void()> quit);
    ~StopSignals();

    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

  private:
    std::function<void()> m_quit;
    std::array<guint, 3> m_sources{};
};

// Losing the display (the X server gone) ends the process inside Xlib, with no way back to the main
// loop: `last_words` (the exit saves) runs there, and the process ends with status 0, as after Quit.
// Only the X11 backend lets a program see this; elsewhere it does nothing.
void on_display_lost(std::function<void()> last_words);

}  // namespace lumo::gtk
