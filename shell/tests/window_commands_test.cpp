/*
 * Sends window, webview and app commands through CommandDispatcher as the "main" window, with a
 * FakeHost behind it. Queries must return the fake host's values for the calling window.
 * Operations must reach the host in order and never off the main thread. A host failure or a bad
 * argument must come back as an error. Every test gets a fresh fixture.
 */
#include <gtest/gtest.h>

#include "lumo/config.hpp"
#include "lumo/dispatcher.hpp"
#include "test_context.hpp"

namespace {

using nlohmann::json;

// Members are built in declaration order and destroyed in reverse. The folder exists before the
// context puts its store there, and the context exists before the dispatcher takes it by
// reference. On teardown the dispatcher goes first and the folder is removed last.
class WindowCommands : public ::testing::Test {
  protected:
    // Wraps the command and its arguments as {"cmd", "args"} JSON text; the arguments default to
    // an empty object, which commands without parameters receive.
    lumo::Result<json> call(std::string_view cmd, json args = json::object()) {
        return lumo::testing::call(dispatcher, host, "main", json{{"cmd", cmd}, {"args", args}}.dump());
    }

    lumo::testing::TempFolder folder;
    lumo::testing::FakeHost host;
    std::unique_ptr<lumo::AppContext> context = lumo::testing::make_context(folder.path());
    lumo::CommandDispatcher dispatcher{*context, host};
};

TEST_F(WindowCommands, QueriesReportTheCallingWindow) {
    // Expected values are the fake host's defaults. The outer height of 937 is the inner 900 plus
    // the inner position's y of 37. theme, primary_monitor and bundle_type answer null.
    const std::pair<std::string_view, json> cases[] = {
        {"plugin:window|inner_size", {{"width", 1600}, {"height", 900}}},
        {"plugin:window|outer_size", {{"width", 1600}, {"height", 937}}},
        {"plugin:window|inner_position", {{"x", 0}, {"y", 37}}},
        {"plugin:window|scale_factor", 1.0},
        {"plugin:window|is_maximized", true},
        {"plugin:window|is_fullscreen", false},
        {"plugin:window|is_resizable", true},
        {"plugin:window|title", "Wendelmoor"},
        {"plugin:window|theme", nullptr},
        {"plugin:window|background_color", {18, 18, 20, 255}},
        {"plugin:window|primary_monitor", nullptr},
        {"plugin:webview|webview_size", {{"width", 1600}, {"height", 900}}},
        {"plugin:webview|webview_position", {{"x", 0}, {"y", 0}}},
        {"plugin:webview|get_all_webviews", json::array({{{"label", "main"}, {"windowLabel", "main"}}})},
        {"plugin:app|shell_version", "FakeHost 1.0"},
        {"plugin:app|identifier", std::string(lumo::config::build_settings().app_id)},
        {"plugin:app|bundle_type", nullptr},
    };
    for (const auto& [cmd, expected] : cases) EXPECT_EQ(call(cmd), expected) << cmd;

    // The monitor list is checked apart from the table: only its length and its second entry are
    // compared, a monitor at x 1920 with scale factor 2.
    const auto monitors = call("plugin:window|available_monitors");
    ASSERT_TRUE(monitors);
    ASSERT_EQ(monitors->size(), 2u);
    EXPECT_EQ((*monitors)[1], (json{{"name", "Fake-2"},
                                    {"position", {{"x", 1920}, {"y", 0}}},
                                    {"size", {{"width", 2560}, {"height", 1440}}},
                                    {"scaleFactor", 2.0}}));
}

// is_maximized reads false because the toggle flips the true reported by the fake host's default.
// host.operations records each call with the window label, in the order the commands were sent.
TEST_F(WindowCommands, OperationsActOnTheCallingWindow) {
    ASSERT_TRUE(call("plugin:window|set_fullscreen", {{"value", true}}));
    EXPECT_EQ(call("plugin:window|is_fullscreen"), json(true));
    ASSERT_TRUE(call("plugin:window|internal_toggle_maximize"));
    EXPECT_EQ(call("plugin:window|is_maximized"), json(false));
    ASSERT_TRUE(call("plugin:webview|internal_toggle_devtools"));
    ASSERT_TRUE(call("plugin:window|close"));
    EXPECT_EQ(host.operations, (std::vector<std::string>{"set_fullscreen main true", "toggle_maximize main",
                                                         "toggle_devtools main", "close main"}));
    EXPECT_FALSE(host.called_off_main_thread);
}

TEST_F(WindowCommands, AFailingOperationAnswersItsError) {
    // Adding "close" to host.failing makes the fake fail that operation; the error must come back
    // with ErrorCode::host, not as a success.
    host.failing.insert("close");
    const auto closed = call("plugin:window|close");
    ASSERT_FALSE(closed);
    EXPECT_EQ(closed.error().code, lumo::ErrorCode::host);
}

TEST_F(WindowCommands, SetFullscreenNeedsABoolean) {
    // Missing, numeric, string and null values are all refused, so only a JSON boolean passes. The
    // error must name both the argument and the command, and no operation may reach the host.
    for (const json& args :
         {json::object(), json{{"value", 1}}, json{{"value", "true"}}, json{{"value", nullptr}}}) {
        const auto result = call("plugin:window|set_fullscreen", args);
        ASSERT_FALSE(result) << args.dump();
        EXPECT_NE(result.error().message.find("`value` for command `set_fullscreen`"), std::string::npos);
    }
    EXPECT_TRUE(host.operations.empty());
}

}  // namespace
