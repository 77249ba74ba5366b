#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "lumo/result.hpp"

namespace lumo::pack {

// C++ source defining lumo::compiled_init_scripts(): each script's exact bytes, its file name and the
// script-src hash of those bytes, in the order given.
Result<std::string> init_scripts_source(const std::vector<std::filesystem::path>& scripts);

}  // namespace lumo::pack
