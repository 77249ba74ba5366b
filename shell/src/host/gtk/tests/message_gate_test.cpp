#include "message_gate.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace lumo::gtk {
namespace {

constexpr std::string_view origin = "http://127.0.0.1:4321";
constexpr std::string_view page = "http://127.0.0.1:4321/game/index.html";

struct OriginCase {
    std::string_view url;
    bool on_origin;
};

class OriginTest : public testing::TestWithParam<OriginCase> {};

TEST_P(OriginTest, ComparesTheOriginExactly) {
    EXPECT_EQ(is_on_origin(GetParam().url, origin), GetParam().on_origin);
}

INSTANTIATE_TEST_SUITE_P(
    Urls, OriginTest,
    testing::Values(
        OriginCase{"http://127.0.0.1:4321/game/index.html", true}, OriginCase{"http://127.0.0.1:4321", true},
        OriginCase{"http://127.0.0.1:4321/", true}, OriginCase{"http://127.0.0.1:4321?x=1", true},
        OriginCase{"http://127.0.0.1:4321#top", true}, OriginCase{"http://127.0.0.1:43210/", false},
        OriginCase{"http://127.0.0.1:432/", false}, OriginCase{"https://127.0.0.1:4321/", false},
        OriginCase{"http://localhost:4321/", false}, OriginCase{"http://127.0.0.1:4321.evil.test/", false},
        OriginCase{"http://user@127.0.0.1:4321/", false},
        OriginCase{"http://127.0.0.1:4321@evil.test/", false}, OriginCase{"file:///etc/passwd", false},
        OriginCase{"about:blank", false}, OriginCase{"", false}));

std::string command(std::string_view secret, std::string_view cmd,
                    const nlohmann::json& args = nlohmann::json::object()) {
    return nlohmann::json{{"secret", secret}, {"cmd", cmd}, {"args", args}}.dump();
}

const std::string handshake = R"({"handshake": true})";

std::string open_channel(MessageGate& gate) {
    auto outcome = gate.accept(page, handshake);
    EXPECT_TRUE(outcome.has_value());
    return std::get<MessageGate::Handshake>(*outcome).secret;
}

TEST(MessageGate, HandsTheSecretOutOncePerLoad) {
    MessageGate gate{std::string(origin)};
    const auto secret = open_channel(gate);
    EXPECT_EQ(secret.size(), 64u);

    const auto again = gate.accept(page, handshake);
    ASSERT_FALSE(again.has_value());
    EXPECT_EQ(again.error().code, ErrorCode::not_allowed);

    gate.new_load();
    EXPECT_NE(open_channel(gate), secret);
}

TEST(MessageGate, ForwardsOnlyCommandAndArguments) {
    MessageGate gate{std::string(origin)};
    const auto secret = open_channel(gate);
    const auto outcome = gate.accept(page, command(secret, "plugin:store|get", {{"key", "wendel.save"}}));
    ASSERT_TRUE(outcome.has_value());
    const auto forwarded = nlohmann::json::parse(std::get<MessageGate::Command>(*outcome).message);
    EXPECT_EQ(forwarded, (nlohmann::json{{"cmd", "plugin:store|get"}, {"args", {{"key", "wendel.save"}}}}));

    const auto without_args = gate.accept(page, nlohmann::json{{"secret", secret}, {"cmd", "x"}}.dump());
    ASSERT_TRUE(without_args.has_value());
    EXPECT_EQ(nlohmann::json::parse(std::get<MessageGate::Command>(*without_args).message),
              (nlohmann::json{{"cmd", "x"}}));
}

TEST(MessageGate, RefusesMessagesFromAnotherOrigin) {
    MessageGate gate{std::string(origin)};
    const auto secret = open_channel(gate);
    for (const std::string_view uri : {"http://127.0.0.1:9999/game/index.html", "about:blank", ""}) {
        const auto outcome = gate.accept(uri, command(secret, "plugin:store|save"));
        ASSERT_FALSE(outcome.has_value()) << uri;
        EXPECT_EQ(outcome.error().code, ErrorCode::not_allowed);
        EXPECT_FALSE(gate.accept(uri, handshake).has_value()) << uri;
    }
}

TEST(MessageGate, RefusesAWrongOrMissingOrStaleSecret) {
    MessageGate gate{std::string(origin)};
    EXPECT_FALSE(gate.accept(page, command("", "plugin:store|save")).has_value()) << "before the handshake";
    const auto secret = open_channel(gate);
    auto wrong = secret;
    wrong.back() = wrong.back() == '0' ? '1' : '0';
    for (const auto& message :
         {command(wrong, "plugin:store|save"), command(secret.substr(1), "plugin:store|save"),
          nlohmann::json{{"cmd", "plugin:store|save"}}.dump(),
          nlohmann::json{{"secret", 42}, {"cmd", "plugin:store|save"}}.dump()}) {
        const auto outcome = gate.accept(page, message);
        ASSERT_FALSE(outcome.has_value()) << message;
        EXPECT_EQ(outcome.error().code, ErrorCode::not_allowed) << message;
    }
    gate.new_load();
    EXPECT_FALSE(gate.accept(page, command(secret, "plugin:store|save")).has_value()) << "after a new load";
}

TEST(MessageGate, MisuseDoesNotCrash) {
    MessageGate gate{std::string(origin)};
    const auto secret = open_channel(gate);
    for (const std::string_view text : {"", "not json", "[]", "42", "null", "{\"secret\":", "\xff\xfe"}) {
        const auto outcome = gate.accept(page, text);
        ASSERT_FALSE(outcome.has_value()) << text;
        EXPECT_EQ(outcome.error().code, ErrorCode::invalid_argument) << text;
    }
    const auto nameless = gate.accept(page, nlohmann::json{{"secret", secret}, {"cmd", 7}}.dump());
    ASSERT_FALSE(nameless.has_value());
    EXPECT_EQ(nameless.error().code, ErrorCode::invalid_argument);
}

}  // namespace
}  // namespace lumo::gtk
