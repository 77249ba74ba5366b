#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "lumo/result.hpp"

namespace lumo::pack {

struct PackOptions {
    std::filesystem::path input;   // the folder to pack
    std::string name;              // table name: lumo::assets::<name>()
    std::filesystem::path output;  // receives assets_<name>.cpp, .S and .bin
    // Compressed streams by content hash, reused across builds; entries the folder no longer needs are
    // removed, so each packed folder needs a cache folder of its own.
    std::optional<std::filesystem::path> cache;
    unsigned threads = 2;
};

struct PackedFile {
    std::string key;  // "/" + the path inside the folder
    std::string compressed;
    std::vector<std::string> script_hashes;  // HTML pages: their inline scripts' hashes
    std::string cache_name;                  // its file in the cache, when there is one
};

// Every regular file below `folder`, keyed and sorted by key.
Result<std::vector<std::filesystem::path>> list_files(const std::filesystem::path& folder);

// Brotli at quality 11.
Result<std::string> brotli_compress(std::string_view bytes);

// Packs the folder and writes the three outputs.
Result<std::size_t> pack_assets(const PackOptions& options);

}  // namespace lumo::pack
