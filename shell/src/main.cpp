// wendelmoor: the desktop shell. Without arguments it opens the game window; with --serve it only
// serves the asset table on loopback HTTP, for the web player.

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lumo-shell/src/lib.hpp"
#include "lumo/app.hpp"
#include "lumo/asset_scheme.hpp"
#include "lumo/asset_table.hpp"
#include "lumo/config.hpp"
#include "lumo/core_plugins.hpp"
#include "lumo/http_server.hpp"
#include "lumo/log.hpp"
#include "lumo/startup.hpp"
#include "lumo/window_host.hpp"

namespace {

// --help and --version print instead of starting.
enum class Notice { none, usage, version };

struct Options {
    Notice notice = Notice::none;
    bool serve = false;
    std::uint16_t port = 0;
    // From --automation on, what WebKitWebDriver passes when it starts the game as its browser.
    std::vector<std::string> automation_args;
};

lumo::Result<std::uint16_t> parse_port(std::string_view text) {
    const bool digits_only = !text.empty() && text.size() <= 5 &&
                             std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    const long value = digits_only ? std::stol(std::string(text)) : 0;
    if (value < 1 || value > 65535) {
        return lumo::fail(lumo::ErrorCode::invalid_argument,
                          "--port needs a port number from 1 to 65535, got \"" + std::string(text) + "\"");
    }
    return std::uint16_t(value);
}

lumo::Result<Options> parse_options(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::optional<std::string_view> port;
        if (arg == "--automation") {
            options.automation_args.assign(argv + i, argv + argc);
            break;
        }
        if (arg == "--help" || arg == "-h") {
            options.notice = Notice::usage;
            return options;
        }
        if (arg == "--version") {
            options.notice = Notice::version;
            return options;
        }
        if (arg == "--serve") {
            options.serve = true;
        } else if (arg == "--port") {
            if (i + 1 == argc) return lumo::fail(lumo::ErrorCode::invalid_argument, "--port needs a value");
            port = argv[++i];
        } else if (arg.starts_with("--port=")) {
            port = arg.substr(7);
        } else {
            return lumo::fail(lumo::ErrorCode::invalid_argument, "unknown argument " + std::string(arg));
        }
        if (port) {
            auto parsed = parse_port(*port);
            if (!parsed) return std::unexpected(parsed.error());
            options.port = *parsed;
        }
    }
    if (options.port != 0 && !options.serve) {
        return lumo::fail(lumo::ErrorCode::invalid_argument,
                          "--port needs --serve: the window opens no port");
    }
    if (options.serve && !options.automation_args.empty()) {
        return lumo::fail(lumo::ErrorCode::invalid_argument, "--automation needs the window, not --serve");
    }
    return options;
}

constexpr std::string_view usage_line = "usage: wendelmoor [--serve] [--port N] [--automation ...]\n";

constexpr std::string_view usage_text =
    "\n"
    "Opens the game window. The game comes to it from the executable itself.\n"
    "\n"
    "  --serve       serve the web player on 127.0.0.1 without a window, until stopped\n"
    "  --port N      with --serve, the port to serve on (default: a free one)\n"
    "  --automation  for WebKitWebDriver: the arguments from here on go to the web view\n"
    "  -h, --help    print this help and exit\n"
    "  --version     print the version and exit\n";

int print_notice(Notice notice) {
    if (notice == Notice::usage) {
        std::cout << usage_line << usage_text;
    } else {
        std::cout << lumo::config::product_name << ' ' << lumo::config::version << '\n';
    }
    return std::cout.flush() ? 0 : 1;
}

[[noreturn]] void abort_run(const std::string& reason) {
    std::cerr << "wendelmoor: " << reason << '\n' << "failed to start the game shell\n";
    std::abort();
}

// Start-up steps 1 to 4: the builder with its command sets, in this order.
lumo::AppBuilder register_plugins() {
    lumo::AppBuilder builder;

    auto data_folder = lumo::user_data_folder(lumo::config::build_settings().app_id);
    if (!data_folder) lumo::log(lumo::LogLevel::warn, data_folder.error().message);
    builder.plugin(lumo::store_plugin(std::make_shared<lumo::StoreCollection>(data_folder.value_or(""))));

    builder.plugin(lumo::opener_plugin(lumo::OpenerOptions{
        .allow_list = lumo::UrlAllowList(lumo::config::url_allow_list(lumo::config::build_settings())),
        .intercept_links = true,
    }));

    builder.plugin(lumo_shell::plugin());
    return builder;
}

// Step 5: the context, built on the start-up thread.
std::unique_ptr<lumo::AppContext> build_context(lumo::AppBuilder builder) {
    const lumo::Capability capability{lumo::config::main_capability_id, lumo::config::main_window.label,
                                      lumo::config::main_window_permissions};
    lumo::Result<std::unique_ptr<lumo::AppContext>> context =
        lumo::fail(lumo::ErrorCode::internal, "not built");
    lumo::run_on_startup_thread([&] {
        context = std::move(builder).build(lumo::assets::game(), std::span(&capability, 1),
                                           lumo::compiled_init_scripts());
    });
    if (!context) {
        std::cerr << "wendelmoor: failed to create the application context: " << context.error().message
                  << '\n';
        std::exit(101);
    }
    return std::move(*context);
}

// --serve ends on SIGINT or SIGTERM. The web view's libraries start threads of their own before
// main runs, so any thread may take the signal: its handler only writes to a pipe that main reads.
int stop_pipe[2] = {-1, -1};

extern "C" void on_stop_signal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(stop_pipe[1], &byte, 1);
}

lumo::Result<void> catch_stop_signals() {
    if (::pipe(stop_pipe) != 0) return lumo::fail(lumo::ErrorCode::io, "cannot create the stop pipe");
    struct sigaction action {};
    action.sa_handler = on_stop_signal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM}) {
        if (::sigaction(signal, &action, nullptr) != 0)
            return lumo::fail(lumo::ErrorCode::io, "cannot catch the stop signals");
    }
    return {};
}

void wait_for_stop_signal() {
    char byte = 0;
    while (::read(stop_pipe[0], &byte, 1) < 0 && errno == EINTR) {
    }
}

// --serve: the same asset origin without a window, until SIGINT or SIGTERM.
int serve(const lumo::AppContext& context, std::uint16_t port) {
    if (auto caught = catch_stop_signals(); !caught) {
        std::cerr << "wendelmoor: " << caught.error().message << '\n';
        return 1;
    }
    lumo::LoopbackServer server(context.asset_server());
    if (auto started = server.start(port); !started) {
        std::cerr << "wendelmoor: " << started.error().message << '\n';
        return 1;
    }
    std::cout << server.origin() << '/' << std::endl;
    wait_for_stop_signal();
    server.stop();
    return 0;
}

int open_window(lumo::AppContext& context, const Options& options) {
    // The window's pages come through the web view's own scheme: no port is open for others to reach.
    const auto origin = lumo::asset_scheme_origin();
    const lumo::WindowLaunch launch{
        .origin = origin,
        .start_url = origin + std::string(lumo::config::start_page),
        .extra_args = options.automation_args,
    };
    // Step 6: the window and its event loop on this, the main thread.
    const auto status = lumo::run_window(context, launch);
    if (!status) abort_run(status.error().message);
    context.run_exit_hooks();
    return *status;
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);  // a page closing a connection mid-answer must not end the shell
    const auto options = parse_options(argc, argv);
    if (!options) {
        std::cerr << "wendelmoor: " << options.error().message << '\n' << usage_line;
        return 2;
    }
    if (options->notice != Notice::none) return print_notice(options->notice);
    auto context = build_context(register_plugins());
    if (options->serve) return serve(*context, options->port);
    return open_window(*context, *options);
}
