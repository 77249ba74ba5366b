// The message gate and the dispatcher behind it, fed what a hostile page could post.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lumo/dispatcher.hpp"
#include "message_gate.hpp"
#include "test_context.hpp"

namespace {

constexpr std::string_view page = "http://127.0.0.1:4321/game/index.html";

struct Window {
    lumo::testing::TempFolder folder;
    std::unique_ptr<lumo::AppContext> context = lumo::testing::make_context(folder.path());
    lumo::testing::FakeHost host;
    lumo::CommandDispatcher dispatcher{*context, host};
    lumo::gtk::MessageGate gate = player_document();
    std::string secret =
        std::get<lumo::gtk::MessageGate::Handshake>(*gate.accept(R"({"handshake":true})")).secret;

    static lumo::gtk::MessageGate player_document() {
        lumo::gtk::MessageGate gate{"http://127.0.0.1:4321", "/game/index.html"};
        gate.new_load(page);
        return gate;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Window window;
    std::string text(reinterpret_cast<const char*>(data), size);
    // "@" stands for the current secret, so inputs get past the secret check.
    for (auto at = text.find('@'); at != std::string::npos; at = text.find('@', at + window.secret.size())) {
        text.replace(at, 1, window.secret);
    }
    auto outcome = window.gate.accept(text);
    if (!outcome) return 0;
    if (const auto* command = std::get_if<lumo::gtk::MessageGate::Command>(&*outcome)) {
        // Only commands that touch nothing outside the process: the store is the fuzzer's own folder.
        lumo::testing::call(window.dispatcher, window.host, "main", command->message);
    }
    return 0;
}
