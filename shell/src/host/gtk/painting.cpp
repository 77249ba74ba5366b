#include "painting.hpp"

#include <glib.h>

#include <string_view>
#include <system_error>

namespace lumo::gtk {
namespace {

// Read as Mesa reads its boolean variables.
bool is_true(const char* value) {
    if (value == nullptr) return false;
    const std::string_view text(value);
    return text == "1" || g_ascii_strcasecmp(value, "true") == 0 || g_ascii_strcasecmp(value, "y") == 0 ||
           g_ascii_strcasecmp(value, "yes") == 0;
}

bool has_render_node(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().filename().string().starts_with("renderD")) return true;
    }
    return false;
}

}  // namespace

bool gl_in_software(const std::filesystem::path& render_nodes, const char* always_software) {
    return is_true(always_software) || !has_render_node(render_nodes);
}

bool gl_in_software() { return gl_in_software(render_node_folder, g_getenv("LIBGL_ALWAYS_SOFTWARE")); }

}  // namespace lumo::gtk
