#include "message_gate.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "lumo/dispatcher.hpp"
#include "test_context.hpp"

namespace lumo::gtk {
namespace {

constexpr std::string_view origin = "http://127.0.0.1:4321";
// The window's own: its pages come through the web view's scheme.
constexpr std::string_view scheme_origin = "lumo://game";
constexpr std::string_view scheme_page = "lumo://game/game/index.html";

struct OriginCase {
    std::string_view url;
    bool on_origin;
};

class OriginTest : public ::testing::TestWithParam<OriginCase> {};

TEST_P(OriginTest, ComparesTheOriginExactly) {
    EXPECT_EQ(is_on_origin(GetParam().url, origin), GetParam().on_origin);
}

INSTANTIATE_TEST_SUITE_P(
    Urls, OriginTest,
    ::testing::Values(
        OriginCase{"http://127.0.0.1:4321/game/index.html", true}, OriginCase{"http://127.0.0.1:4321", true},
        OriginCase{"http://127.0.0.1:4321/", true}, OriginCase{"http://127.0.0.1:4321?x=1", true},
        OriginCase{"http://127.0.0.1:4321#top", true}, OriginCase{"http://127.0.0.1:43210/", false},
        OriginCase{"http://127.0.0.1:432/", false}, OriginCase{"https://127.0.0.1:4321/", false},
        OriginCase{"http://localhost:4321/", false}, OriginCase{"http://127.0.0.1:4321.evil.test/", false},
        OriginCase{"http://user@127.0.0.1:4321/", false},
        OriginCase{"http://127.0.0.1:4321@evil.test/", false}, OriginCase{"file:///etc/passwd", false},
        OriginCase{"about:blank", false}, OriginCase{"", false}));

TEST(Origin, TheSchemeOriginIsItsOneHost) {
    const std::pair<std::string_view, bool> cases[] = {
        {"lumo://game/game/index.html", true},
        {"lumo://game", true},
        {"lumo://game?x=1", true},
        {"lumo://gamer/", false},
        {"lumo://game.evil.test/", false},
        {"lumo://user@game/", false},
        {"blob:lumo://game/1f2e", false},
        {"http://game/", false},
    };
    for (const auto& [url, on_origin] : cases) EXPECT_EQ(is_on_origin(url, scheme_origin), on_origin) << url;
}

std::string command(std::string_view secret, std::string_view cmd,
                    const nlohmann::json& args = nlohmann::json::object()) {
    return nlohmann::json{{"secret", secret}, {"cmd", cmd}, {"args", args}}.dump();
}

const std::string handshake = R"({"handshake": true})";

// A gate whose window has just committed a document at `uri`.
MessageGate gate_at(std::string_view uri) {
    MessageGate gate{std::string(scheme_origin), "/game/index.html"};
    gate.new_load(uri);
    return gate;
}

std::string open_channel(MessageGate& gate) {
    auto outcome = gate.accept(handshake);
    EXPECT_TRUE(outcome.has_value());
    return outcome ? std::get<MessageGate::Handshake>(*outcome).secret : std::string();
}

TEST(MessageGate, HandsTheSecretOutOncePerLoad) {
    auto gate = gate_at(scheme_page);
    const auto secret = open_channel(gate);
    EXPECT_EQ(secret.size(), 64u);

    const auto again = gate.accept(handshake);
    ASSERT_FALSE(again.has_value());
    EXPECT_EQ(again.error().code, ErrorCode::not_allowed);

    gate.new_load(scheme_page);
    EXPECT_NE(open_channel(gate), secret);
}

TEST(MessageGate, RefusesEverythingBeforeTheFirstDocument) {
    MessageGate gate{std::string(scheme_origin), "/game/index.html"};
    const auto outcome = gate.accept(handshake);
    ASSERT_FALSE(outcome.has_value());
    EXPECT_EQ(outcome.error().code, ErrorCode::not_allowed);
}

// A site page that gives itself the player's address with history.pushState or replaceState stays the
// document it was committed as: no new commit, no new right.
TEST(MessageGate, KeepsTheRightDecidedWhenTheDocumentWasCommitted) {
    auto gate = gate_at("lumo://game/legal/");
    for (int ask = 0; ask < 3; ++ask) {
        const auto outcome = gate.accept(handshake);
        ASSERT_FALSE(outcome.has_value()) << "ask " << ask;
        EXPECT_EQ(outcome.error().message, "message refused: the page is not the player page");
    }
    EXPECT_FALSE(gate.accept(command("", "plugin:store|save", {{"store", "game.json"}})).has_value());

    // Only a new document at the player page's address opens a channel again.
    gate.new_load(scheme_page);
    const auto secret = open_channel(gate);
    EXPECT_EQ(secret.size(), 64u);
    EXPECT_TRUE(gate.accept(command(secret, "plugin:store|save", {{"store", "game.json"}})).has_value());

    // And a site page loaded after it inherits nothing.
    gate.new_load("lumo://game/legal/");
    EXPECT_FALSE(gate.accept(command(secret, "plugin:store|save", {{"store", "game.json"}})).has_value());
    EXPECT_FALSE(gate.accept(handshake).has_value());
}

// The gate and the dispatcher as the window joins them.
class GateAndDispatcher : public ::testing::Test {
  protected:
    Result<nlohmann::json> send(std::string_view text) {
        auto outcome = gate.accept(text);
        if (!outcome) return std::unexpected(outcome.error());
        return lumo::testing::call(dispatcher, host, "main",
                                   std::get<MessageGate::Command>(*outcome).message);
    }

    MessageGate gate = gate_at(scheme_page);
    const std::string secret = open_channel(gate);
    lumo::testing::TempFolder folder;
    std::unique_ptr<AppContext> context = lumo::testing::make_context(folder.path());
    lumo::testing::FakeHost host;
    CommandDispatcher dispatcher{*context, host};
};

TEST_F(GateAndDispatcher, ACommandReachesItsHandler) {
    ASSERT_TRUE(
        send(command(secret, "plugin:store|set", {{"store", "game.json"}, {"key", "k"}, {"value", "v"}})));
    const auto got = send(command(secret, "plugin:store|get", {{"store", "game.json"}, {"key", "k"}}));
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, "v");
}

TEST_F(GateAndDispatcher, RepeatedMembersAreRefusedAsSent) {
    const std::string prefix = R"({"secret":")" + secret + R"(","cmd":"plugin:store|)";
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {prefix + R"(get","args":{"store":"game.json","key":"a","key":"b"}})",
         "invalid args `key` for command `get`: given twice"},
        {prefix + R"(set","args":{"store":"game.json","key":"k","value":{"a":1,"a":2}}})",
         "invalid args `value` for command `set`: field `a` given twice"},
        {prefix + R"(get","cmd":"plugin:store|clear","args":{"store":"game.json"}})",
         "message refused: `cmd` given twice"},
        {R"({"secret":"wrong","secret":")" + secret + R"(","cmd":"plugin:store|clear","args":{}})",
         "message refused: `secret` given twice"},
    };
    for (const auto& c : cases) {
        const auto result = send(c.text);
        ASSERT_FALSE(result) << c.text;
        EXPECT_EQ(result.error().code, ErrorCode::invalid_argument) << c.text;
        EXPECT_EQ(result.error().message, c.message) << c.text;
    }
}

TEST_F(GateAndDispatcher, RefusesDeepOrLargeMessagesUnread) {
    const auto nested = [&](std::size_t depth) {
        return R"({"secret":")" + secret +
               R"(","cmd":"plugin:store|set","args":{"store":"game.json","key":"k","value":)" +
               std::string(depth, '[') + std::string(depth, ']') + "}}";
    };
    const auto deep = send(nested(100000));
    ASSERT_FALSE(deep);
    EXPECT_EQ(deep.error().message, "message refused: nested deeper than 64 levels");
    EXPECT_TRUE(send(nested(60))) << "ordinary nesting passes";

    const std::string large =
        command(secret, "plugin:store|set",
                {{"store", "game.json"}, {"key", "k"}, {"value", std::string(2 << 20, 'x')}});
    const auto refused = send(large);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message, "message refused: larger than 1048576 bytes");
}

TEST(MessageGate, AcceptsOnlyThePlayerPage) {
    for (const std::string_view uri :
         {"lumo://game/game/index.html", "lumo://game/game/", "lumo://game/game/index.html?dev#top"}) {
        auto gate = gate_at(uri);
        EXPECT_TRUE(gate.accept(handshake).has_value()) << uri;
    }
    for (const std::string_view uri :
         {"http://127.0.0.1:9999/game/index.html", "http://127.0.0.1:4321/game/index.html",
          "lumo://gamer/game/index.html", "blob:lumo://game/game/index.html", "lumo://game/",
          "lumo://game/index.html", "lumo://game/legal/", "lumo://game/game/index.html/x",
          "lumo://game/game/index.htm", "lumo://game/assets/game/index.html", "about:blank", ""}) {
        auto gate = gate_at(scheme_page);
        const auto secret = open_channel(gate);
        gate.new_load(uri);
        const auto outcome = gate.accept(command(secret, "plugin:store|save"));
        ASSERT_FALSE(outcome.has_value()) << uri;
        EXPECT_EQ(outcome.error().code, ErrorCode::not_allowed);
        EXPECT_FALSE(gate.accept(handshake).has_value()) << uri;
    }
}

TEST(MessageGate, RefusesAWrongOrMissingOrStaleSecret) {
    auto gate = gate_at(scheme_page);
    EXPECT_FALSE(gate.accept(command("", "plugin:store|save")).has_value()) << "before the handshake";
    const auto secret = open_channel(gate);
    auto wrong = secret;
    wrong.back() = wrong.back() == '0' ? '1' : '0';
    for (const auto& message :
         {command(wrong, "plugin:store|save"), command(secret.substr(1), "plugin:store|save"),
          nlohmann::json{{"cmd", "plugin:store|save"}}.dump(),
          nlohmann::json{{"secret", 42}, {"cmd", "plugin:store|save"}}.dump()}) {
        const auto outcome = gate.accept(message);
        ASSERT_FALSE(outcome.has_value()) << message;
        EXPECT_EQ(outcome.error().code, ErrorCode::not_allowed) << message;
    }
    gate.new_load(scheme_page);
    EXPECT_FALSE(gate.accept(command(secret, "plugin:store|save")).has_value()) << "after a new load";
}

TEST(MessageGate, MisuseDoesNotCrash) {
    auto gate = gate_at(scheme_page);
    const auto secret = open_channel(gate);
    for (const std::string_view text : {"", "not json", "[]", "42", "null", "{\"secret\":", "\xff\xfe"}) {
        const auto outcome = gate.accept(text);
        ASSERT_FALSE(outcome.has_value()) << text;
        EXPECT_EQ(outcome.error().code, ErrorCode::invalid_argument) << text;
    }
    const auto nameless = gate.accept(nlohmann::json{{"secret", secret}, {"cmd", 7}}.dump());
    ASSERT_FALSE(nameless.has_value());
    EXPECT_EQ(nameless.error().code, ErrorCode::invalid_argument);
}

}  // namespace
}  // namespace lumo::gtk
