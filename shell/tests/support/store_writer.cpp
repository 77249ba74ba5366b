// Saves store records as the game does, acknowledging each save on standard output once it returned.
//
//   store_writer <file>                  writes "wendel.save" over and over, counting up from the value
//                                        found at start; prints that value first, then each one saved
//   store_writer <file> <name> <count>   waits for a line on standard input, then saves <count> times:
//                                        a new record "<name>.<i>" and "<name>.progress", both i; prints i

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "lumo/store.hpp"

namespace {

int write_over_and_over(lumo::Store& store) {
    const auto found = store.get("wendel.save");
    long value = found && found->is_string() ? std::stol(found->get<std::string>()) : 0;
    std::printf("%ld\n", value);
    std::fflush(stdout);
    while (true) {
        store.set("wendel.save", std::to_string(++value));
        if (!store.save()) return 1;
        std::printf("%ld\n", value);
        std::fflush(stdout);
    }
}

int write_new_records(lumo::Store& store, const std::string& name, int count) {
    std::string go;
    std::getline(std::cin, go);
    for (int i = 1; i <= count; ++i) {
        store.set(name + "." + std::to_string(i), std::to_string(i));
        store.set(name + ".progress", std::to_string(i));
        if (auto saved = store.save(); !saved) {
            std::fprintf(stderr, "store_writer: %s\n", saved.error().message.c_str());
            return 1;
        }
        std::printf("%d\n", i);
        std::fflush(stdout);
        ::usleep(200);  // a game saves now and then, not in a tight loop: the other copy gets its turn
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) return 2;
    auto store = lumo::Store::open(argv[1]);
    if (!store) {
        std::fprintf(stderr, "store_writer: %s\n", store.error().message.c_str());
        return 1;
    }
    if (argc == 2) return write_over_and_over(*store);
    return write_new_records(*store, argv[2], std::stoi(argv[3]));
}
