/*
 * Maps a request URI on the asset scheme to a path on the asset origin and answers it from the
 * asset server; anything off the origin fails as not_found.
 */
#include "lumo/asset_scheme.hpp"

namespace lumo {

std::string asset_scheme_origin() { return std::string(asset_scheme) + "://" + std::string(asset_host); }

Result<std::string> path_on_origin(std::string_view uri, std::string_view origin) {
    // The origin must end where the authority does: "lumo://game.evil/" or "lumo://gamer/" is elsewhere.
    if (!uri.starts_with(origin) ||
        (uri.size() > origin.size() && !std::string_view("/?#").contains(uri[origin.size()]))) {
        return fail(ErrorCode::not_found, "not on the asset origin: " + std::string(uri));
    }
    auto path = uri.substr(origin.size());
    path = path.substr(0, path.find_first_of("?#"));
    return path.empty() ? std::string("/") : std::string(path);
}

Result<AssetResponse> answer_scheme_request(const AssetServer& server, std::string_view uri,
                                            std::string_view origin) {
    const auto path = path_on_origin(uri, origin);
    if (!path) return std::unexpected(path.error());
    return server.serve(*path);
}

}  // namespace lumo
