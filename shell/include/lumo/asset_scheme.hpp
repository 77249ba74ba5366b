#pragma once

// The window's asset origin on the web view's own URL scheme: which requests it answers and with what.
// Toolkit-free, so every host shares it and it is tested without a display.

#include <string>
#include <string_view>

#include "lumo/result.hpp"
#include "lumo/serving.hpp"

namespace lumo {

inline constexpr std::string_view asset_scheme = "lumo";
inline constexpr std::string_view asset_host = "game";

// "lumo://game": the origin every page of the window lies on.
std::string asset_scheme_origin();

// The path of `uri` when it lies on `origin` (compared exactly), without its query or fragment; "/" for
// the origin itself. Fails with not_found for any other address.
Result<std::string> path_on_origin(std::string_view uri, std::string_view origin);

// Answers the web view's request for `uri` by the serving rules, always decoded: the web view asks no
// ranges and takes no content coding from a scheme handler.
Result<AssetResponse> answer_scheme_request(const AssetServer& server, std::string_view uri,
                                            std::string_view origin);

}  // namespace lumo
