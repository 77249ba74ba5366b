/*
 * Tests parse_background_colour directly, and the `appearance` command end to end through the
 * dispatcher and a FakeHost that records each operation as text. Each fixture builds a temporary
 * folder, a context holding the lumo-shell plug-in and a dispatcher over the fake host, whose only
 * window is "main" unless a test adds one. The cases cover trimming and digit rules, the order of
 * operations, refusing unfit arguments without any change, stopping at the first failing
 * operation, and reaching every window.
 */
#include <gtest/gtest.h>

#include "lumo-shell/src/appearance_request.hpp"
#include "lumo-shell/src/lib.hpp"
#include "lumo/dispatcher.hpp"
#include "test_context.hpp"

namespace {

using nlohmann::json;

TEST(BackgroundColour, ReadsOnlySixDigitHexColours) {
    using lumo::Colour;
    // Expected colours come from pairs of digits: efebe3 gives 0xEF=239, 0xEB=235 and 0xE3=227,
    // and alpha is always 255.
    const std::pair<std::string_view, std::optional<Colour>> cases[] = {
        {"#121214", Colour{18, 18, 20, 255}},
        {"  #121214  ", Colour{18, 18, 20, 255}},
        {"\t\n#efebe3\r\n", Colour{239, 235, 227, 255}},
        {"\u00A0#EFEBE3\u3000", Colour{239, 235, 227, 255}},  // Unicode white space, upper-case digits
        {"\u2003\u2028#aBcDeF\u205F\u0085", Colour{171, 205, 239, 255}},
        {"#fff", std::nullopt},
        {"#ffff", std::nullopt},
        {"#12121", std::nullopt},
        {"#1212144", std::nullopt},
        {"#12121g", std::nullopt},
        {"#-12121", std::nullopt},
        {"121214", std::nullopt},
        {"rgb(18, 18, 20)", std::nullopt},
        {"black", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"#12 1214", std::nullopt},
        {"\u200B#121214", std::nullopt},  // zero-width space is not white space
        {"#\u00E912345", std::nullopt},
    };
    for (const auto& [text, colour] : cases)
        EXPECT_EQ(lumo_shell::parse_background_colour(text), colour) << text;
}

// `appearance` as the page calls it, against a scripted window host.
class Appearance : public ::testing::Test {
  protected:
    lumo::Result<json> call(std::string_view args_json) {
        // Wraps the arguments in a message addressed to plugin:lumo-shell|appearance, sent as the
        // "main" window.
        const std::string message =
            R"({"cmd":"plugin:lumo-shell|appearance","args":)" + std::string(args_json) + "}";
        return lumo::testing::call(dispatcher, host, "main", message);
    }

    lumo::testing::TempFolder folder;
    lumo::testing::FakeHost host;
    std::unique_ptr<lumo::AppContext> context =
        lumo::testing::make_context(folder.path(), {lumo_shell::plugin()});
    lumo::CommandDispatcher dispatcher{*context, host};
};

TEST_F(Appearance, AppliesTheThemeThenBothBackgrounds) {
    struct Case {
        std::string_view args;
        std::vector<std::string> operations;
    };
    // Each case lists the exact operations, in order, that the host must see; a background that is
    // not a colour yields set_theme alone.
    const Case cases[] = {
        {R"({"payload":{"appearance":"dark","background":"  #121214  "}})",
         {"set_theme main dark", "set_background_colour main 18,18,20,255",
          "set_webview_background_colour main 18,18,20,255"}},
        {R"({"payload":{"appearance":"light","background":"#efebe3"}})",
         {"set_theme main light", "set_background_colour main 239,235,227,255",
          "set_webview_background_colour main 239,235,227,255"}},
        // Not a colour: the theme alone.
        {R"({"payload":{"appearance":"light","background":"#fff"}})", {"set_theme main light"}},
        {R"j({"payload":{"appearance":"dark","background":"rgb(18, 18, 20)"}})j", {"set_theme main dark"}},
        {R"({"payload":{"appearance":"dark","background":"#12121x"}})", {"set_theme main dark"}},
        {R"({"payload":{"appearance":"dark","background":""}})", {"set_theme main dark"}},
        // Extra fields are ignored.
        {R"({"payload":{"appearance":"dark","background":"#121214","accent":"#ff0000"},"other":1})",
         {"set_theme main dark", "set_background_colour main 18,18,20,255",
          "set_webview_background_colour main 18,18,20,255"}},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so each comparison sees only that call's operations.
        host.operations.clear();
        EXPECT_EQ(call(c.args), json(nullptr)) << c.args;
        EXPECT_EQ(host.operations, c.operations) << c.args;
    }
    // The fake host notes any operation made off the main thread; all of them must come through
    // run_on_main.
    EXPECT_FALSE(host.called_off_main_thread);
    // The last case sets dark, so the window ends dark.
    EXPECT_EQ(host.windows.at("main").theme, lumo::Theme::dark);
}

TEST_F(Appearance, UnfitArgumentsFailNamingTheArgumentAndTheCommandAndChangeNothing) {
    // The cases with repeated keys are refused by the dispatcher rather than by the parser, yet
    // they must give the same error code and wording.
    const std::string_view cases[] = {
        R"({"payload":{"appearance":"Dark","background":"#121214"}})",
        R"({"payload":{"appearance":"DARK","background":"#121214"}})",
        R"({"payload":{"appearance":"dim","background":"#121214"}})",
        R"({"payload":{"appearance":" dark","background":"#121214"}})",
        R"({"payload":{"appearance":1,"background":"#121214"}})",
        R"({"payload":{"appearance":null,"background":"#121214"}})",
        R"({"payload":{"background":"#121214"}})",
        R"({"payload":{"appearance":"dark"}})",
        R"({"payload":{"appearance":"dark","background":18}})",
        R"({"payload":{"appearance":"dark","background":null}})",
        R"({"payload":{"appearance":"dark","appearance":"light","background":"#121214"}})",
        R"({"payload":{"appearance":"dark","background":"#121214","background":"#efebe3"}})",
        R"({"payload":"dark"})",
        R"({"payload":null})",
        R"({"payload":[]})",
        R"({})",
        R"({"appearance":"dark","background":"#121214"})",
    };
    for (const auto args : cases) {
        const auto result = call(args);
        ASSERT_FALSE(result) << args;
        EXPECT_EQ(result.error().code, lumo::ErrorCode::invalid_argument) << args;
        // Every error message must name both the argument and the command.
        EXPECT_NE(result.error().message.find("`payload`"), std::string::npos) << result.error().message;
        EXPECT_NE(result.error().message.find("`appearance`"), std::string::npos) << result.error().message;
    }
    EXPECT_TRUE(host.operations.empty());
    // No call set a theme, so it stays unset.
    EXPECT_FALSE(host.windows.at("main").theme);
}

TEST_F(Appearance, TheFirstFailingOperationEndsTheCommandAndKeepsEarlierChanges) {
    // Makes set_background_colour fail in the fake host, so the theme step before it succeeds.
    host.failing.insert("set_background_colour");
    const auto result = call(R"({"payload":{"appearance":"light","background":"#efebe3"}})");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().code, lumo::ErrorCode::host);
    // The failing step is not recorded, and the web view's background step never runs.
    EXPECT_EQ(host.operations, std::vector<std::string>{"set_theme main light"});
    EXPECT_EQ(host.windows.at("main").theme, lumo::Theme::light);
}

TEST_F(Appearance, ReachesEveryWindow) {
    host.windows.emplace("second", lumo::WindowState{});
    ASSERT_TRUE(call(R"({"payload":{"appearance":"dark","background":"#121214"}})"));
    // Three operations per window for a colour background: 2 windows times 3 gives 6.
    EXPECT_EQ(host.operations.size(), 6u);
    EXPECT_EQ(host.windows.at("second").theme, lumo::Theme::dark);
}

}  // namespace
