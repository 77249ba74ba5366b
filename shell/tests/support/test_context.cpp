/*
 * Builds the fixtures the shell tests share: start-up scripts with their CSP hashes, a temporary
 * folder that removes itself, an AppContext put together like the application's, and a blocking
 * wrapper around the dispatcher. make_context passes test_init_scripts to the builder. call
 * depends on FakeHost pumping to deliver the dispatcher's asynchronous reply. Failures go through
 * gtest's ADD_FAILURE, so the test records them and keeps running rather than aborting.
 */
#include "test_context.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "lumo/app.hpp"
#include "lumo/asset_table.hpp"
#include "lumo/config.hpp"
#include "lumo/core_plugins.hpp"
#include "lumo/encoding.hpp"

namespace lumo::testing {

// The arrays are function-local statics, so the returned span stays valid for the whole program.
// Each hash is computed from the source string stored beside it.
std::span<const InitScript> test_init_scripts() {
    static const std::string sources[] = {"/* bridge */", "/* flag */", "/* links */"};
    static const std::string hashes[] = {csp_sha256_source(sources[0]), csp_sha256_source(sources[1]),
                                         csp_sha256_source(sources[2])};
    static const InitScript scripts[] = {
        {"bridge.js", sources[0], hashes[0]},
        {"native-flag.js", sources[1], hashes[1]},
        {"link-intercept.js", sources[2], hashes[2]},
    };
    return scripts;
}

// Two random_device draws in the name make a clash between test processes running at once
// unlikely. create_directories throws if the folder cannot be made.
TempFolder::TempFolder() {
    std::random_device random;
    m_path = std::filesystem::temp_directory_path() /
             ("lumo-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(m_path);
}

// The error_code overload keeps remove_all from throwing inside a destructor; whatever cannot be
// removed is left behind silently.
TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

// has_lumo_shell must be computed before the loop below moves the plug-ins into the builder. A
// failed build records the error and returns nullptr.
std::unique_ptr<AppContext> make_context(const std::filesystem::path& store_folder,
                                         std::vector<Plugin> extra_plugins) {
    const bool has_lumo_shell =
        std::ranges::any_of(extra_plugins, [](const Plugin& p) { return p.name == "lumo-shell"; });
    AppBuilder builder;
    builder.plugin(store_plugin(std::make_shared<StoreCollection>(store_folder)));
    builder.plugin(opener_plugin({UrlAllowList(config::url_allow_list(config::build_settings())), true}));
    for (auto& plugin : extra_plugins) builder.plugin(std::move(plugin));

    std::vector<std::string_view> permissions(config::main_window_permissions.begin(),
                                              config::main_window_permissions.end());
    // Without the lumo-shell plug-in its permission set cannot resolve.
    if (!has_lumo_shell) std::erase(permissions, "lumo-shell:default");
    const Capability capability{config::main_capability_id, "main", permissions};
    auto context =
        std::move(builder).build(assets::fixture_site(), std::span(&capability, 1), test_init_scripts());
    if (!context) ADD_FAILURE() << context.error().message;
    return context ? std::move(*context) : nullptr;
}

Result<nlohmann::json> call(CommandDispatcher& dispatcher, FakeHost& host, std::string_view window,
                            std::string_view message) {
    std::optional<Result<nlohmann::json>> answer;
    // The callback captures `answer` by reference, so this function must not return until the
    // reply has arrived or pumping has given up.
    dispatcher.dispatch(window, message, [&](Result<nlohmann::json> result) { answer = std::move(result); });
    // If pump_until returns false, the caller gets an internal "no reply" error instead of waiting
    // forever.
    if (!host.pump_until([&] { return answer.has_value(); })) {
        ADD_FAILURE() << "no reply to " << message;
        return fail(ErrorCode::internal, "no reply");
    }
    return std::move(*answer);
}

}  // namespace lumo::testing
