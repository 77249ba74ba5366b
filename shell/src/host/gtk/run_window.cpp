#include <gtk/gtk.h>

#include <exception>
#include <string>

#include "gtk_host.hpp"
#include "lumo/app_context.hpp"
#include "lumo/config.hpp"
#include "session_end.hpp"

namespace lumo {

Result<int> run_window(AppContext& context, const WindowLaunch& launch) {
    const auto name = std::string(config::product_name);
    const auto app_id = std::string(config::build_settings().app_id);
    // WebKit paints on the processor: for a game of still pictures it is as quick as painting with GL
    // (quicker where GL is done in software), and it spares the 60-70 MiB of caches the GL painter
    // keeps. Set before anything starts a thread or a web process; the environment may still ask
    // for GL with WEBKIT_SKIA_ENABLE_CPU_RENDERING=0.
    g_setenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1", FALSE);
    // The web process paints into freshly allocated buffers, and faulting them in a 4 KiB page at a time
    // took half of each whole-window repaint on a virtual machine. With huge pages for its allocations
    // (where the kernel lends them on request) a repaint takes half as long. Each process reads this as
    // it starts, so it reaches WebKit's processes; the environment may still choose its own tunables.
    g_setenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=1", FALSE);
    // Docks pair the window with its launcher by WM_CLASS (X11) or application id (Wayland), both
    // taken from here: the launcher is named after the application identifier and says so in
    // StartupWMClass, and the installed icon bears the same name.
    g_set_prgname(app_id.c_str());
    g_set_application_name(name.c_str());
    if (!gtk_init_check(nullptr, nullptr)) return fail(ErrorCode::host, "cannot open the display");
    gdk_set_program_class(app_id.c_str());
    gtk_window_set_default_icon_name(app_id.c_str());
    gtk::on_display_lost([&context] { context.run_exit_hooks(); });
    try {
        gtk::GtkHost host(context, launch);
        return host.run();
    } catch (const std::exception& error) {
        return fail(ErrorCode::host, std::string("cannot create the window: ") + error.what());
    }
}

}  // namespace lumo
