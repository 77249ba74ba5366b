#include "memory_pressure.hpp"

#include <gtest/gtest.h>

namespace lumo::gtk {
namespace {

TEST(MemoryPressureSettings, KeepsEveryChosenValue) {
    const auto settings = memory_pressure_settings();
    EXPECT_EQ(webkit_memory_pressure_settings_get_memory_limit(settings.get()), memory_limit_mb);
    EXPECT_DOUBLE_EQ(webkit_memory_pressure_settings_get_conservative_threshold(settings.get()),
                     conservative_threshold);
    EXPECT_DOUBLE_EQ(webkit_memory_pressure_settings_get_strict_threshold(settings.get()), strict_threshold);
    EXPECT_DOUBLE_EQ(webkit_memory_pressure_settings_get_poll_interval(settings.get()), memory_poll_seconds);
}

}  // namespace
}  // namespace lumo::gtk
