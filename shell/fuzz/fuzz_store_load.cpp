// Loading a store file with any content.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "lumo/store.hpp"
#include "test_context.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static lumo::testing::TempFolder folder;
    const auto file = folder.path() / "game.json";
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));

    auto store = lumo::Store::open(file);
    if (!store) std::abort();  // a file read whole opens, as its records or as an empty store
    // What loaded saves and loads back the same.
    const auto keys = store->keys();
    store->set("fuzz.written", "1");
    if (!store->save()) std::abort();
    auto again = lumo::Store::open(file);
    if (!again || again->size() != keys.size() + (std::ranges::find(keys, "fuzz.written") == keys.end()))
        std::abort();
    return 0;
}
