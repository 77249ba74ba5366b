/*
 * Whole-file binary read and write helpers that report failures as io errors.
 */
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "lumo/result.hpp"

namespace lumo::pack {

Result<std::string> read_file(const std::filesystem::path& path);
Result<void> write_file(const std::filesystem::path& path, std::string_view content);

}  // namespace lumo::pack
