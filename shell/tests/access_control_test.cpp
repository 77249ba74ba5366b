/*
 * Checks how AccessControl::resolve turns plug-ins and capabilities into a table that answers
 * allows(window, command). A sample plug-in with three commands gets generated allow and deny
 * permissions, plus a default set that covers two of them. Each of the first three tests builds a
 * capability for the window labelled main from permission references, then probes allows with
 * command strings of the form plugin:name|command. The last test instead takes the context built
 * by the test helpers and checks the shell's own capability against the command groups it must
 * reach and those it must not.
 */
#include <gtest/gtest.h>

#include "lumo/access_control.hpp"
#include "lumo/app.hpp"
#include "lumo/config.hpp"
#include "test_context.hpp"

namespace {

using lumo::AccessControl;
using lumo::Capability;
using lumo::Plugin;

// Handler shared by every sample command. It answers a null JSON value, since only the permission
// table is under test and no command is run here.
lumo::Result<nlohmann::json> nothing(const lumo::CommandCall&) { return nullptr; }

Plugin sample_plugin() {
    Plugin plugin{.name = "sample",
                  .commands = {{"read", lumo::Execution::immediate, nothing},
                               {"write", lumo::Execution::immediate, nothing},
                               {"wipe", lumo::Execution::immediate, nothing}}};
    // allow_and_deny_permissions derives permissions from the command list. The references
    // sample:deny-write and sample:allow-wipe used below resolve through these, while
    // sample:allow-nothing, naming no command, does not.
    plugin.permissions = lumo::allow_and_deny_permissions(plugin.commands);
    // The set named default grants read and write but not wipe. That is why the reference
    // sample:default leaves wipe refused in the first test.
    plugin.sets.push_back(lumo::allow_set("default", {"read", "write"}));
    return plugin;
}

TEST(AccessControl, AllowsWhatTheCapabilityGrantsToItsWindowOnly) {
    const std::vector<Plugin> plugins{sample_plugin()};
    // A reference has the form plugin-name:permission-name, and the capability binds it to the
    // window labelled main.
    const std::string_view permissions[] = {"sample:default"};
    const Capability capability{"main-capability", "main", permissions};
    // resolve returns a result that is false on failure, so ASSERT_TRUE stops the test before the
    // table is dereferenced.
    const auto access = AccessControl::resolve(plugins, std::span(&capability, 1));
    ASSERT_TRUE(access);

    struct Case {
        std::string_view window;
        std::string_view command;
        bool allowed;
    };
    // Only main calling a sample command that the default set grants should give true. Unknown
    // plug-ins, an empty command part, an empty string, other windows and a label differing only
    // in case all fall to false.
    const Case cases[] = {
        {"main", "plugin:sample|read", true},
        {"main", "plugin:sample|write", true},
        {"main", "plugin:sample|wipe", false},  // not in the set
        {"main", "plugin:other|read", false},   // another plug-in
        {"main", "plugin:sample|", false},
        {"main", "", false},
        {"second", "plugin:sample|read", false},  // another window's call
        {"", "plugin:sample|read", false},
        {"Main", "plugin:sample|read", false},  // labels compare exactly
    };
    for (const auto& c : cases)
        EXPECT_EQ(access->allows(c.window, c.command), c.allowed) << c.window << " " << c.command;
}

TEST(AccessControl, ADenyWinsOverAnAllow) {
    const std::vector<Plugin> plugins{sample_plugin()};
    // Besides the default set, this grants wipe and denies write. Write is allowed by the set and
    // denied explicitly, and it ends up refused. Wipe lies outside the set and becomes allowed
    // through its own allow permission.
    const std::string_view permissions[] = {"sample:default", "sample:deny-write", "sample:allow-wipe"};
    const Capability capability{"main-capability", "main", permissions};
    const auto access = AccessControl::resolve(plugins, std::span(&capability, 1));
    ASSERT_TRUE(access);
    EXPECT_TRUE(access->allows("main", "plugin:sample|read"));
    EXPECT_FALSE(access->allows("main", "plugin:sample|write"));
    EXPECT_TRUE(access->allows("main", "plugin:sample|wipe"));
}

TEST(AccessControl, AnUnknownPermissionFailsTheBuild) {
    const std::vector<Plugin> plugins{sample_plugin()};
    // The four references are a permission the plug-in lacks, a plug-in that is not registered, a
    // reference without the colon and an empty string. Each must make resolve fail with an unknown
    // permission message rather than being skipped.
    for (const std::string_view reference : {"sample:allow-nothing", "nobody:default", "no-colon", ""}) {
        // The one-element span points at the loop variable, which lives through this iteration and
        // so through the resolve call that reads it.
        const Capability capability{"main-capability", "main", std::span(&reference, 1)};
        const auto access = AccessControl::resolve(plugins, std::span(&capability, 1));
        ASSERT_FALSE(access) << reference;
        EXPECT_NE(access.error().message.find("unknown permission"), std::string::npos);
    }
}

TEST(AccessControl, TheShellsCapabilityCoversTheCommandGroups) {
    lumo::testing::TempFolder folder;
    // make_context builds a whole application context rooted at the temporary folder, so the
    // shell's real plug-ins and capability are what gets checked.
    const auto context = lumo::testing::make_context(folder.path());
    ASSERT_TRUE(context);
    const auto& access = context->access_control();
    // Every command in this list must be granted to main and to no other window. The list covers
    // the store, opener, window, app, event and webview groups.
    for (const std::string_view command : {"plugin:store|load",
                                           "plugin:store|get_store",
                                           "plugin:store|get",
                                           "plugin:store|set",
                                           "plugin:store|has",
                                           "plugin:store|delete",
                                           "plugin:store|clear",
                                           "plugin:store|reset",
                                           "plugin:store|keys",
                                           "plugin:store|values",
                                           "plugin:store|entries",
                                           "plugin:store|length",
                                           "plugin:store|reload",
                                           "plugin:store|save",
                                           "plugin:opener|open_url",
                                           "plugin:window|inner_size",
                                           "plugin:window|is_fullscreen",
                                           "plugin:window|theme",
                                           "plugin:window|close",
                                           "plugin:window|set_fullscreen",
                                           "plugin:window|internal_toggle_maximize",
                                           "plugin:app|version",
                                           "plugin:app|register_listener",
                                           "plugin:app|exit",
                                           "plugin:event|listen",
                                           "plugin:event|emit_to",
                                           "plugin:webview|webview_size",
                                           "plugin:webview|internal_toggle_devtools"}) {
        EXPECT_TRUE(access.allows("main", command)) << command;
        EXPECT_FALSE(access.allows("other", command)) << command;
    }
    // These include commands from granted groups that the capability leaves out, plus commands
    // from the shell and fs groups. All must stay refused even for main.
    for (const std::string_view command :
         {"plugin:window|set_title", "plugin:window|minimize", "plugin:shell|execute", "plugin:fs|read_file",
          "plugin:opener|open_path"}) {
        EXPECT_FALSE(access.allows("main", command)) << command;
    }
}

}  // namespace
