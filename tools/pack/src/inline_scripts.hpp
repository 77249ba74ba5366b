#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumo::pack {

// The text of every inline <script> element of an HTML page (those without a src attribute), exactly
// as it stands between the tags, in page order.
std::vector<std::string> inline_scripts(std::string_view html);

}  // namespace lumo::pack
