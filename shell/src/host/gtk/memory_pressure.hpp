#pragma once

// The settings the window gives WebKit's memory-pressure handler, in the web and network processes.

#include <webkit2/webkit2.h>

#include <memory>

namespace lumo::gtk {

// WebKit lets go of decoded pictures, dead cache entries and freed heap pages only when its memory-pressure
// handler runs, and it acts when the footprint crosses a threshold. A release slows the page for a while:
// with thresholds inside ordinary play, documents took two and a half times as long to draw. So they lie
// above what a walk through the flat and its documents hold (up to about 450 MiB of heap) and catch only
// a footprint that keeps on growing.
constexpr guint memory_limit_mb = 1000;
constexpr double conservative_threshold = 0.55;
constexpr double strict_threshold = 0.75;
// Each poll reads the process's whole memory map on its main thread, 20-30 ms here: at 2 s it held up a
// frame or a document's opening every other second. WebKit's own interval.
constexpr double memory_poll_seconds = 30;
static_assert(0 < conservative_threshold && conservative_threshold < strict_threshold &&
              strict_threshold < 1);

using MemoryPressurePtr =
    std::unique_ptr<WebKitMemoryPressureSettings, decltype(&webkit_memory_pressure_settings_free)>;

MemoryPressurePtr memory_pressure_settings();

}  // namespace lumo::gtk
