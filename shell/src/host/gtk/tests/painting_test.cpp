#include "painting.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "test_context.hpp"

namespace lumo::gtk {
namespace {

TEST(GlInSoftware, FollowsTheRenderNodesAndMesasOwnSwitch) {
    const testing::TempFolder gpu;
    const testing::TempFolder no_gpu;
    for (const auto* folder : {&gpu, &no_gpu}) std::ofstream(folder->path() / "card0").put('\n');
    std::ofstream(gpu.path() / "renderD128").put('\n');

    EXPECT_FALSE(gl_in_software(gpu.path(), nullptr));
    EXPECT_FALSE(gl_in_software(gpu.path(), "0"));
    EXPECT_FALSE(gl_in_software(gpu.path(), "false"));
    EXPECT_TRUE(gl_in_software(gpu.path(), "1"));
    EXPECT_TRUE(gl_in_software(gpu.path(), "TRUE"));
    EXPECT_TRUE(gl_in_software(no_gpu.path(), nullptr));
    EXPECT_TRUE(gl_in_software(gpu.path() / "missing", nullptr));
}

}  // namespace
}  // namespace lumo::gtk
