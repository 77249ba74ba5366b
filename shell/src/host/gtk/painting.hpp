#pragma once

// Whether GL is done in software here, which decides how the window's web view paints.

#include <filesystem>

namespace lumo::gtk {

// Where the kernel lists the GPUs a process may render with.
inline const std::filesystem::path render_node_folder = "/dev/dri";

// Whether GL would be done in software: no GPU offers a render node in `render_nodes`, or Mesa is
// told to render in software (`always_software`, the value of LIBGL_ALWAYS_SOFTWARE, or null).
bool gl_in_software(const std::filesystem::path& render_nodes, const char* always_software);

// The same for this machine. Where GL is done in software, its first use of each kind of layer compiles
// a shader for hundreds of milliseconds, which held documents up for up to a second: there the window
// paints the page without compositing it.
bool gl_in_software();

}  // namespace lumo::gtk
