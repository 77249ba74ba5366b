// Linked when the build has no window host: only --serve works.

#include "lumo/window_host.hpp"

namespace lumo {

Result<int> run_window(AppContext&, const WindowLaunch&) {
    return fail(ErrorCode::host, "this build has no window host; only --serve is available");
}

}  // namespace lumo
