// `appearance` arguments as the page could send them.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "lumo-shell/src/appearance_request.hpp"
#include "lumo/json_checked.hpp"

namespace {

// The parser never reaches the windows.
class NoWindows : public lumo::AppHandle {
  public:
    // Aborting turns any path from the parsers into window work into a crash that the fuzzer
    // reports.
    lumo::Result<nlohmann::json> run_on_main(
        std::function<lumo::Result<nlohmann::json>(lumo::WindowHost&)>) override {
        std::abort();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static NoWindows app;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The raw bytes are first tried on their own as background text, so the trimming sees any byte
    // sequence.
    lumo_shell::parse_background_colour(text);

    auto args = lumo::parse_json_checked(text);
    // Only a JSON object is used as the call's arguments.
    if (!args.value.is_object()) return 0;
    const lumo::CommandCall call{"appearance", "main", std::move(args.value), app};
    if (const auto request = lumo_shell::parse_appearance_request(call)) {
        // The background view points into call's arguments, which are still alive here.
        lumo_shell::parse_background_colour(request->background);
    }
    return 0;
}
