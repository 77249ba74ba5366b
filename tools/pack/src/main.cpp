// lumo-pack: build-time generator for the shell.
//   lumo-pack assets --input <folder> --name <table> --output <folder> [--cache <folder>]
//   lumo-pack scripts --output <file.cpp> <script>...

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "embed_scripts.hpp"
#include "file_io.hpp"
#include "pack_assets.hpp"

namespace {

int usage() {
    std::cerr
        << "usage: lumo-pack assets --input <folder> --name <table> --output <folder> [--cache <folder>]\n"
           "       lumo-pack scripts --output <file.cpp> <script>...\n";
    // Exit status 2 means bad usage; report returns 1 for a failed operation.
    return 2;
}

int report(const lumo::Error& error) {
    std::cerr << "lumo-pack: " << error.message << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return usage();

    std::optional<std::string> input, name, output, cache;
    std::vector<std::filesystem::path> positional;
    // Scanning starts at 1 because args[0] is the mode. An option takes the next argument only if
    // one exists, so a trailing "--output" with no value falls to the "--" branch and prints
    // usage. A repeated option keeps its last value.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool has_value = i + 1 < args.size();
        if (arg == "--input" && has_value) {
            input = args[++i];
        } else if (arg == "--name" && has_value) {
            name = args[++i];
        } else if (arg == "--output" && has_value) {
            output = args[++i];
        } else if (arg == "--cache" && has_value) {
            cache = args[++i];
        } else if (arg.starts_with("--")) {
            return usage();
        } else {
            positional.emplace_back(arg);
        }
    }

    // Assets mode refuses positional arguments. Scripts mode below refuses --input and --name, but
    // accepts --cache and ignores it.
    if (args[0] == "assets" && input && name && output && positional.empty()) {
        lumo::pack::PackOptions options{.input = *input, .name = *name, .output = *output, .cache = {}};
        if (cache) options.cache = *cache;
        const auto packed = lumo::pack::pack_assets(options);
        if (!packed) return report(packed.error());
        std::cout << "lumo-pack: " << *packed << " files packed into '" << *name << "'\n";
        return 0;
    }
    if (args[0] == "scripts" && output && !input && !name) {
        const auto source = lumo::pack::init_scripts_source(positional);
        if (!source) return report(source.error());
        if (auto written = lumo::pack::write_file(*output, *source); !written) return report(written.error());
        return 0;
    }
    return usage();
}
