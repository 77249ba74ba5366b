/*
 * Tests the lumo-shell plug-in's registration: the channel answer and its mapping,
 * request_review's null answer, which windows may call the commands, and the permission ids with
 * the default set and a deny. The fixture matches the appearance tests: a temporary folder, a
 * context built with this plug-in and a dispatcher over a FakeHost. The permission test resolves
 * access control on its own, without the fixture.
 */
#include <gtest/gtest.h>

#include "lumo-shell/src/lib.hpp"
#include "lumo-shell/src/package_identity.hpp"
#include "lumo/access_control.hpp"
#include "lumo/dispatcher.hpp"
#include "test_context.hpp"

namespace {

using nlohmann::json;

class LumoShell : public ::testing::Test {
  protected:
    lumo::Result<json> call(std::string_view cmd, std::string_view window = "main") {
        // Sends a message with no args, which is enough for `channel` and `request_review`.
        return lumo::testing::call(dispatcher, host, window, R"({"cmd":")" + std::string(cmd) + R"("})");
    }

    lumo::testing::TempFolder folder;
    lumo::testing::FakeHost host;
    std::unique_ptr<lumo::AppContext> context =
        lumo::testing::make_context(folder.path(), {lumo_shell::plugin()});
    lumo::CommandDispatcher dispatcher{*context, host};
};

TEST_F(LumoShell, ChannelIsDirectForAPlainExecutable) {
    EXPECT_EQ(call("plugin:lumo-shell|channel"), json("direct"));
    EXPECT_EQ(lumo_shell::package_identity(), lumo_shell::PackageIdentity::none);
    EXPECT_EQ(lumo_shell::channel_for(lumo_shell::PackageIdentity::none), "direct");
    EXPECT_EQ(lumo_shell::channel_for(lumo_shell::PackageIdentity::packaged), "microsoft-store");
}

TEST_F(LumoShell, RequestReviewAnswersNullAndShowsNothing) {
    EXPECT_EQ(call("plugin:lumo-shell|request_review"), json(nullptr));
    EXPECT_TRUE(host.operations.empty());
}

TEST_F(LumoShell, OnlyTheMainWindowMayCallIt) {
    for (const std::string_view cmd :
         {"plugin:lumo-shell|channel", "plugin:lumo-shell|request_review", "plugin:lumo-shell|appearance"}) {
        // The test context grants these commands to "main" only.
        EXPECT_TRUE(context->access_control().allows("main", cmd)) << cmd;
        // Even `appearance`, whose missing payload would be invalid_argument, is refused from
        // "second" with not_allowed.
        const auto refused = call(cmd, "second");
        ASSERT_FALSE(refused) << cmd;
        EXPECT_EQ(refused.error().code, lumo::ErrorCode::not_allowed);
    }
    // A name the plug-in never registered is not allowed, even for "main".
    EXPECT_FALSE(context->access_control().allows("main", "plugin:lumo-shell|other"));
}

TEST(LumoShellPermissions, DefaultAllowsTheThreeAndADenyRefusesOne) {
    const std::vector<lumo::Plugin> plugins{lumo_shell::plugin()};
    std::vector<std::string> ids;
    for (const auto& permission : plugins[0].permissions) ids.push_back(permission.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"allow-channel", "deny-channel", "allow-request-review",
                                             "deny-request-review", "allow-appearance", "deny-appearance"}));

    // The default set grants all three commands; the explicit deny of request_review overrides its
    // allow.
    const std::string_view permissions[] = {"lumo-shell:default", "lumo-shell:deny-request-review"};
    const lumo::Capability capability{"main-capability", "main", permissions};
    const auto access = lumo::AccessControl::resolve(plugins, std::span(&capability, 1));
    ASSERT_TRUE(access);
    EXPECT_TRUE(access->allows("main", "plugin:lumo-shell|channel"));
    EXPECT_TRUE(access->allows("main", "plugin:lumo-shell|appearance"));
    EXPECT_FALSE(access->allows("main", "plugin:lumo-shell|request_review"));
}

}  // namespace
