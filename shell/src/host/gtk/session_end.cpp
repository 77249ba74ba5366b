#include "session_end.hpp"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <glib-unix.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <csignal>
#include <exception>
#include <string>
#include <utility>

#include "lumo/log.hpp"

namespace lumo::gtk {

StopSignals::StopSignals(std::function<void()> quit) : m_quit(std::move(quit)) {
    // GLib's handlers take the signal on whichever thread it lands and report it on the main loop.
    const std::array<int, 3> signals{SIGTERM, SIGINT, SIGHUP};
    for (std::size_t i = 0; i < signals.size(); ++i) {
        m_sources[i] = g_unix_signal_add(
            signals[i],
            [](gpointer self) -> gboolean {
                static_cast<StopSignals*>(self)->m_quit();
                return G_SOURCE_CONTINUE;
            },
            this);
    }
}

StopSignals::~StopSignals() {
    for (const guint source : m_sources) {
        if (source != 0) g_source_remove(source);
    }
}

namespace {

std::function<void()>& display_lost_words() {
    static std::function<void()> words;
    return words;
}

int on_x_connection_lost(Display*) {
    log(LogLevel::warn, "the display is gone; saving and ending");
    try {
        if (auto& words = display_lost_words()) words();
    } catch (const std::exception& error) {
        log(LogLevel::error, std::string("the exit saves failed: ") + error.what());
    }
    // Xlib ends the process if this returns; nothing else can run safely now.
    ::_exit(0);
}

}  // namespace

void on_display_lost(std::function<void()> last_words) {
    if (!GDK_IS_X11_DISPLAY(gdk_display_get_default())) return;
    display_lost_words() = std::move(last_words);
    XSetIOErrorHandler(&on_x_connection_lost);
}

}  // namespace lumo::gtk
