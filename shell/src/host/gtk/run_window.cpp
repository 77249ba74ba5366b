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
    g_set_application_name(name.c_str());
    if (!gtk_init_check(nullptr, nullptr)) return fail(ErrorCode::host, "cannot open the display");
    gtk::on_display_lost([&context] { context.run_exit_hooks(); });
    try {
        gtk::GtkHost host(context, launch);
        return host.run();
    } catch (const std::exception& error) {
        return fail(ErrorCode::host, std::string("cannot create the window: ") + error.what());
    }
}

}  // namespace lumo
