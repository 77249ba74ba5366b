// Loading a store file with any content.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "lumo/log.hpp"
#include "lumo/store.hpp"
#include "test_context.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static lumo::testing::TempFolder folder;
    static const auto file = folder.path() / "game.json";
    static const auto aside = folder.path() / "game.json.malformed-1";
    // A malformed file is moved aside with a warning on every other input: keep the run's output short.
    static const auto quiet = lumo::set_log_sink([](lumo::LogLevel, std::string_view) {});
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    auto store = lumo::Store::open(file);
    if (!store) std::abort();  // a file read whole opens, as its records or as an empty store
    // What loaded saves and loads back the same.
    const auto keys = store->keys();
    store->set("fuzz.written", "1");
    if (!store->save()) std::abort();
    auto again = lumo::Store::open(file);
    if (!again || again->size() != keys.size() + (std::ranges::find(keys, "fuzz.written") == keys.end()))
        std::abort();
    // The next malformed input is moved aside under the same name.
    std::filesystem::remove(aside);
    return 0;
}
