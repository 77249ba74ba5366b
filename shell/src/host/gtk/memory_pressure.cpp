#include "memory_pressure.hpp"

namespace lumo::gtk {

MemoryPressurePtr memory_pressure_settings() {
    MemoryPressurePtr settings(webkit_memory_pressure_settings_new(), &webkit_memory_pressure_settings_free);
    webkit_memory_pressure_settings_set_memory_limit(settings.get(), memory_limit_mb);
    // Each threshold is refused unless it stays on its side of the other one as set at that moment, and
    // the default strict one (0.5) lies below our conservative one: so the strict one goes first.
    webkit_memory_pressure_settings_set_strict_threshold(settings.get(), strict_threshold);
    webkit_memory_pressure_settings_set_conservative_threshold(settings.get(), conservative_threshold);
    webkit_memory_pressure_settings_set_poll_interval(settings.get(), memory_poll_seconds);
    return settings;
}

}  // namespace lumo::gtk
