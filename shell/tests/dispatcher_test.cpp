/*
 * Drives CommandDispatcher, which takes a window label and a raw JSON message with cmd and args
 * members, checks the access table, parses the arguments and answers through a callback. A probe
 * plug-in adds commands that echo, throw, wait on a gate in the background, or are never granted.
 * The Dispatcher fixture builds a context that also registers the probe and talks to a FakeHost,
 * which records operations, exit codes and delivered events. BackgroundCommands builds its own
 * context granting only the probe's later and throws. Immediate commands answer within dispatch,
 * background ones answer once the host pumps its main thread, and destroying the dispatcher
 * answers whatever is still pending.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "lumo/app.hpp"
#include "lumo/config.hpp"
#include "lumo/dispatcher.hpp"
#include "test_context.hpp"

namespace {

using lumo::ErrorCode;
using lumo::testing::FakeHost;
using nlohmann::json;

// A plug-in whose background command waits until the test lets it go.
struct Gate {
    // Atomic because the test thread sets it while a worker thread spins on it.
    std::atomic<bool> open = false;
};

lumo::Plugin probe_plugin(std::shared_ptr<Gate> gate) {
    lumo::Plugin plugin{
        .name = "probe",
        .commands =
            {
                {"echo", lumo::Execution::immediate,
                 [](const lumo::CommandCall& call) -> lumo::Result<json> { return call.args; }},
                {"throws", lumo::Execution::immediate,
                 [](const lumo::CommandCall&) -> lumo::Result<json> { throw std::runtime_error("boom"); }},
                {"later", lumo::Execution::background,
                 [gate](const lumo::CommandCall& call) -> lumo::Result<json> {
                     while (!gate->open) std::this_thread::yield();
                     // run_on_main hands the lambda to the host's main thread and gives its result
                     // back to this worker, so window labels are read only there. One test below
                     // checks that the host saw no call made off the main thread.
                     return call.app.run_on_main(
                         [](lumo::WindowHost& host) -> lumo::Result<json> { return host.window_labels(); });
                 }},
                {"not_granted", lumo::Execution::immediate,
                 [](const lumo::CommandCall&) -> lumo::Result<json> { return true; }},
            },
    };
    // Each probe command gets generated allow and deny permissions but no set is added. A probe
    // command is granted only where a capability names its permission, as BackgroundCommands does.
    plugin.permissions = lumo::allow_and_deny_permissions(plugin.commands);
    return plugin;
}

class Dispatcher : public ::testing::Test {
  protected:
    // Routes a message through the testing helper and returns the answer as a Result, with main as
    // the default window.
    lumo::Result<json> call(std::string_view message, std::string_view window = "main") {
        return lumo::testing::call(*dispatcher, host, window, message);
    }

    lumo::testing::TempFolder folder;
    FakeHost host;
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    // Members initialize in declaration order, so folder and gate exist before this lambda uses
    // them. The dispatcher is declared last because it is built from context and host, which also
    // means it is destroyed before them.
    std::unique_ptr<lumo::AppContext> context = [&] {
        // The probe's commands join the capability through a plug-in of their own.
        lumo::Plugin grants = probe_plugin(gate);
        return lumo::testing::make_context(folder.path(), {std::move(grants)});
    }();
    std::unique_ptr<lumo::CommandDispatcher> dispatcher =
        std::make_unique<lumo::CommandDispatcher>(*context, host);
};

TEST_F(Dispatcher, AnswersAnAllowedCommandWithinTheCall) {
    std::optional<lumo::Result<json>> answer;
    // For an immediate command the callback runs before dispatch returns, which is why answer is
    // already set here.
    dispatcher->dispatch("main", R"({"cmd":"plugin:app|version"})", [&](auto result) { answer = result; });
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, json(lumo::config::version));
    // A null args is accepted for a command that takes no arguments.
    EXPECT_EQ(call(R"({"cmd":"plugin:app|name","args":null})"), json("Wendelmoor"));
}

TEST_F(Dispatcher, RefusesWhatTheTableDoesNotAllow) {
    struct Case {
        std::string_view window;
        std::string_view message;
    };
    // Each row fails the access check before any argument is examined. So even a command that does
    // not exist reports not_allowed, and no host operation gets recorded.
    const Case cases[] = {
        {"main", R"({"cmd":"plugin:probe|echo","args":{}})"},        // registered but not granted
        {"main", R"({"cmd":"plugin:window|set_title","args":{}})"},  // not a command at all
        {"main", R"({"cmd":"plugin:fs|read_file","args":{"path":"/etc/passwd"}})"},
        {"second", R"({"cmd":"plugin:app|version"})"},  // another window's call
        {"second", R"({"cmd":"plugin:store|get","args":{"store":"game.json","key":"k"}})"},
        {"", R"({"cmd":"plugin:app|version"})"},
    };
    for (const auto& c : cases) {
        const auto result = call(c.message, c.window);
        ASSERT_FALSE(result) << c.message;
        EXPECT_EQ(result.error().code, ErrorCode::not_allowed) << c.message;
        EXPECT_NE(result.error().message.find("not allowed"), std::string::npos);
    }
    EXPECT_TRUE(host.operations.empty());
}

TEST_F(Dispatcher, MisuseDoesNotCrash) {
    // Each message fails at parsing or argument checking. The cases are empty or non-JSON text, a
    // non-object, a missing or non-string cmd, and args that are not an object. The rest are
    // argument values of the wrong type, an event name containing spaces, and a string holding a
    // byte that is not valid UTF-8.
    const std::string_view messages[] = {
        "",
        "not json",
        "[]",
        "null",
        R"({"args":{}})",
        R"({"cmd":42})",
        R"({"cmd":"plugin:app|version","args":[1,2]})",
        R"({"cmd":"plugin:app|version","args":"text"})",
        R"({"cmd":"plugin:app|exit","args":{"code":"zero"}})",
        R"({"cmd":"plugin:window|set_fullscreen","args":{"value":"yes"}})",
        R"({"cmd":"plugin:event|listen","args":{"event":"bad event name","handler":1}})",
        R"({"cmd":"plugin:event|listen","args":{"event":"ok","handler":"one"}})",
        R"({"cmd":"plugin:opener|open_url","args":{"url":null}})",
        "{\"cmd\":\"plugin:app|version\",\"args\":{\"x\":\"\xff\"}}",
    };
    for (const auto message : messages) {
        const auto result = call(message);
        ASSERT_FALSE(result) << message;
        EXPECT_EQ(result.error().code, ErrorCode::invalid_argument) << message;
    }
    // No exit code is set and no operation is recorded, so none of these calls reached the host.
    EXPECT_FALSE(host.exit_code);
    EXPECT_TRUE(host.operations.empty());
}

TEST_F(Dispatcher, ARepeatedMemberNamesTheArgumentAndTheCommand) {
    // A duplicated argument key is named along with the command. A duplicate inside a nested value
    // also names the field, and a duplicated cmd is rejected as invalid_argument.
    const auto repeated_argument =
        call(R"({"cmd":"plugin:store|get","args":{"store":"game.json","key":"a","key":"b"}})");
    ASSERT_FALSE(repeated_argument);
    EXPECT_EQ(repeated_argument.error().message, "invalid args `key` for command `get`: given twice");

    const auto repeated_field =
        call(R"({"cmd":"plugin:store|set","args":{"store":"game.json","key":"k","value":{"a":1,"a":2}}})");
    ASSERT_FALSE(repeated_field);
    EXPECT_EQ(repeated_field.error().message,
              "invalid args `value` for command `set`: field `a` given twice");

    const auto repeated_cmd = call(R"({"cmd":"plugin:app|name","cmd":"plugin:app|version"})");
    ASSERT_FALSE(repeated_cmd);
    EXPECT_EQ(repeated_cmd.error().code, ErrorCode::invalid_argument);
}

TEST_F(Dispatcher, UnknownCommandsAreRefused) {
    const auto result = call(R"({"cmd":"plugin:nothing|here"})");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().code, ErrorCode::not_allowed);
}

TEST_F(Dispatcher, ANamedWindowThatDoesNotExistFailsCleanly) {
    // With no windows left on the host, the allowed call from main reaches a host that cannot find
    // the window, so it reports not_found.
    host.windows.clear();
    const auto result = call(R"({"cmd":"plugin:window|inner_size"})");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().code, ErrorCode::not_found);
}

TEST_F(Dispatcher, OpenUrlOpensOnlyAllowedAddresses) {
    // A URL the opener does not allow is refused with not_allowed before the host is touched. An
    // allowed one produces exactly one open_external operation carrying the URL unchanged.
    const auto refused =
        call(R"({"cmd":"plugin:opener|open_url","args":{"url":"https://unrelated.example/"}})");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code, ErrorCode::not_allowed);
    EXPECT_TRUE(host.operations.empty());

    const auto opened =
        call(R"({"cmd":"plugin:opener|open_url","args":{"url":"ms-windows-store://review/?ProductId=9X"}})");
    ASSERT_TRUE(opened);
    EXPECT_EQ(host.operations,
              std::vector<std::string>{"open_external ms-windows-store://review/?ProductId=9X"});
}

TEST_F(Dispatcher, ExitEndsTheApplicationWithTheCode) {
    ASSERT_TRUE(call(R"({"cmd":"plugin:app|exit","args":{"code":0}})"));
    EXPECT_EQ(host.exit_code, 0);
    // A second exit call records its own code, replacing the 0 left by the first.
    ASSERT_TRUE(call(R"({"cmd":"plugin:app|exit","args":{"code":3}})"));
    EXPECT_EQ(host.exit_code, 3);
}

TEST_F(Dispatcher, EventsReachTheListenersOfTheirWindowUntilTheNextPage) {
    // listen and register_listener both register a handler for the calling window. emit reaches
    // only handlers of the same event and passes the handler number as id, so the one delivery
    // carries id 4. emit_to a window with no listeners delivers nothing, page_loaded drops main's
    // listeners, and unlisten removes a handler by its eventId.
    ASSERT_TRUE(call(R"({"cmd":"plugin:event|listen","args":{"event":"back-button","handler":4}})"));
    ASSERT_TRUE(call(R"({"cmd":"plugin:app|register_listener","args":{"event":"other","handler":5}})"));
    ASSERT_TRUE(call(R"({"cmd":"plugin:event|emit","args":{"event":"back-button","payload":{"n":1}}})"));
    ASSERT_EQ(host.delivered_events.size(), 1u);
    EXPECT_EQ(host.delivered_events[0].first, "main");
    EXPECT_EQ(host.delivered_events[0].second,
              (json{{"event", "back-button"}, {"id", 4}, {"payload", {{"n", 1}}}}));

    ASSERT_TRUE(call(R"({"cmd":"plugin:event|emit_to","args":{"target":"second","event":"back-button"}})"));
    EXPECT_EQ(host.delivered_events.size(), 1u);

    context->page_loaded("main");
    ASSERT_TRUE(call(R"({"cmd":"plugin:event|emit","args":{"event":"back-button"}})"));
    EXPECT_EQ(host.delivered_events.size(), 1u);

    ASSERT_TRUE(call(R"({"cmd":"plugin:event|listen","args":{"event":"back-button","handler":1}})"));
    ASSERT_TRUE(call(R"({"cmd":"plugin:event|unlisten","args":{"event":"back-button","eventId":1}})"));
    ASSERT_TRUE(call(R"({"cmd":"plugin:event|emit","args":{"event":"back-button"}})"));
    EXPECT_EQ(host.delivered_events.size(), 1u);
}

// A grant for the probe's background command, in a context of its own.
class BackgroundCommands : public ::testing::Test {
  protected:
    // The context is built by hand rather than through make_context, so that its single capability
    // grants only the probe's later and throws.
    BackgroundCommands() {
        lumo::AppBuilder builder;
        builder.plugin(probe_plugin(gate));
        const std::string_view permissions[] = {"probe:allow-later", "probe:allow-throws"};
        const lumo::Capability capability{"main-capability", "main", permissions};
        auto built = std::move(builder).build(lumo::assets::fixture_site(), std::span(&capability, 1),
                                              lumo::testing::test_init_scripts());
        EXPECT_TRUE(built);
        context = std::move(*built);
        dispatcher = std::make_unique<lumo::CommandDispatcher>(*context, host);
    }

    // host is declared before dispatcher, so the dispatcher is destroyed first while the host it
    // was built with still exists.
    FakeHost host;
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    std::unique_ptr<lumo::AppContext> context;
    std::unique_ptr<lumo::CommandDispatcher> dispatcher;
};

TEST_F(BackgroundCommands, RunOnTheWorkerPoolAndAnswerOnTheMainThread) {
    std::optional<lumo::Result<json>> answer;
    std::thread::id answered_on;
    // later spins until the gate opens, so the callback cannot have run when dispatch returns.
    dispatcher->dispatch("main", R"({"cmd":"plugin:probe|later"})", [&](auto result) {
        answer = result;
        answered_on = std::this_thread::get_id();
    });
    EXPECT_FALSE(answer);  // not within the call
    gate->open = true;
    // pump_until runs the tasks posted to the host's main thread until the predicate holds. The
    // callback therefore runs on the test thread, which plays the main thread, and receives the
    // labels read there.
    ASSERT_TRUE(host.pump_until([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, json({"main"}));
    EXPECT_EQ(answered_on, std::this_thread::get_id());
    EXPECT_FALSE(host.called_off_main_thread);
}

TEST_F(BackgroundCommands, AThrowingCommandBecomesAnError) {
    // The handler's exception is turned into an internal error carrying the exception's message.
    const auto result = lumo::testing::call(*dispatcher, host, "main", R"({"cmd":"plugin:probe|throws"})");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().code, ErrorCode::internal);
    EXPECT_NE(result.error().message.find("boom"), std::string::npos);
}

TEST_F(BackgroundCommands, ShuttingDownAnswersEveryPendingCall) {
    std::vector<lumo::Result<json>> answers;
    for (int i = 0; i < 4; ++i) {
        // Four later calls are queued. Once the gate opens, their workers block in run_on_main
        // because nothing pumps. Resetting the dispatcher must call every callback with
        // shutting_down before it returns.
        dispatcher->dispatch("main", R"({"cmd":"plugin:probe|later"})",
                             [&](auto result) { answers.push_back(result); });
    }
    gate->open = true;  // the workers now wait for a main thread that never pumps
    dispatcher.reset();
    ASSERT_EQ(answers.size(), 4u);
    for (const auto& answer : answers) {
        ASSERT_FALSE(answer);
        EXPECT_EQ(answer.error().code, ErrorCode::shutting_down);
    }
    // Tasks posted by the stopped dispatcher do nothing when they run late.
    host.run_pending();
    // The count stays at four after the late tasks run, so no callback ran a second time.
    EXPECT_EQ(answers.size(), 4u);
}

}  // namespace
