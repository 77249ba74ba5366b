// Writes one store record over and over, as the game saves: "store_writer <file>". Prints the value
// found at start, then each value once its save has returned (the acknowledgement).

#include <cstdio>
#include <string>

#include "lumo/store.hpp"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    auto store = lumo::Store::open(argv[1]);
    if (!store) {
        std::fprintf(stderr, "store_writer: %s\n", store.error().message.c_str());
        return 1;
    }
    const auto found = store->get("wendel.save");
    long value = found && found->is_string() ? std::stol(found->get<std::string>()) : 0;
    std::printf("%ld\n", value);
    std::fflush(stdout);
    while (true) {
        store->set("wendel.save", std::to_string(++value));
        if (!store->save()) return 1;
        std::printf("%ld\n", value);
        std::fflush(stdout);
    }
}
