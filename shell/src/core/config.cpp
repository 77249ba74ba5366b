/*
 * Exposes the build-time constants the shell is configured with, and builds the list of URL
 * patterns derived from them.
 */
#include "lumo/config.hpp"

#include "lumo/build_settings.hpp"

namespace lumo::config {

const std::string_view version = LUMO_VERSION;

const BuildSettings& build_settings() {
    // static constexpr, so the settings are fixed at compile time and every call returns the same
    // object.
    static constexpr BuildSettings settings{
        .app_id = LUMO_APP_ID,
        .site_origin = LUMO_SITE_ORIGIN,
        .play_store_id = LUMO_PLAY_STORE_ID,
        .app_store_id = LUMO_APP_STORE_ID,
        .play_store_host = LUMO_PLAY_STORE_HOST,
        .app_store_host = LUMO_APP_STORE_HOST,
    };
    return settings;
}

std::vector<std::string> url_allow_list(const BuildSettings& settings) {
    // The review path is built once and reused under both the https and macappstore schemes.
    const std::string app_store_review = std::string(settings.app_store_host) + "/app/id" +
                                         std::string(settings.app_store_id) + "?action=write-review";
    return {
        std::string(settings.site_origin) + "/*",
        "https://" + std::string(settings.play_store_host) +
            "/store/apps/details?id=" + std::string(settings.play_store_id),
        "https://" + app_store_review,
        "macappstore://" + app_store_review,
        "ms-windows-store://review/*",
    };
}

}  // namespace lumo::config
