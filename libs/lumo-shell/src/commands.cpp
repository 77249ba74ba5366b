/*
 * Handlers of the lumo-shell commands. `appearance` parses its request on the calling thread and
 * reaches windows only through call.app.run_on_main. It first copies the window labels, then
 * applies each operation to each window as a separate main-thread call.
 */
#include "commands.hpp"

#include "appearance_request.hpp"
#include "lumo/window_host.hpp"
#include "package_identity.hpp"

namespace lumo_shell {

using nlohmann::json;

// Answers with the channel text for this build's package identity, as a JSON string.
lumo::Result<json> channel(const lumo::CommandCall&) { return json(channel_for(package_identity())); }

lumo::Result<json> request_review(const lumo::CommandCall&) { return nullptr; }

lumo::Result<json> appearance(const lumo::CommandCall& call) {
    const auto request = parse_appearance_request(call);
    if (!request) return std::unexpected(request.error());
    const auto colour = parse_background_colour(request->background);

    // Each step is its own trip to the main thread, so the steps of one call keep their order.
    const auto on_main = [&](auto operation) {
        // Adapts an operation's own result to the Result<json> that run_on_main returns, passing
        // its error through unchanged.
        return call.app.run_on_main([&](lumo::WindowHost& host) -> lumo::Result<json> {
            if (auto done = operation(host); !done) return std::unexpected(done.error());
            return nullptr;
        });
    };

    std::vector<std::string> labels;
    // The labels are copied out in one main-thread trip, so windows opened or closed after it are
    // not seen by this call.
    if (auto listed = call.app.run_on_main([&](lumo::WindowHost& host) -> lumo::Result<json> {
            labels = host.window_labels();
            return nullptr;
        });
        !listed) {
        return listed;
    }
    for (const auto& label : labels) {
        if (auto done =
                on_main([&](lumo::WindowHost& host) { return host.set_theme(label, request->appearance); });
            !done) {
            return done;
        }
        // For a background that is not a colour, this window gets the theme and nothing more.
        if (!colour) continue;
        if (auto done =
                on_main([&](lumo::WindowHost& host) { return host.set_background_colour(label, *colour); });
            !done) {
            return done;
        }
        if (auto done = on_main(
                [&](lumo::WindowHost& host) { return host.set_webview_background_colour(label, *colour); });
            !done) {
            return done;
        }
    }
    return nullptr;
}

}  // namespace lumo_shell
