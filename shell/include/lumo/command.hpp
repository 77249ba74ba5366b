#pragma once

// Commands, permissions and plug-ins: what a command set registers with the application builder.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "lumo/result.hpp"

namespace lumo {

class AppHandle;
class WindowHost;

enum class Execution {
    immediate,   // runs on the main thread, within the call
    background,  // runs on the worker pool; window operations go through AppHandle::run_on_main
};

struct CommandCall {
    std::string command;       // full name, for error messages
    std::string window_label;  // the calling window
    nlohmann::json args;       // always an object: missing or null "args" arrive as {}
    AppHandle& app;
};

using CommandHandler = std::function<Result<nlohmann::json>(const CommandCall&)>;

struct Command {
    std::string name;  // short name, e.g. "appearance"; addressed as "plugin:<plug-in>|<name>"
    Execution execution = Execution::immediate;
    CommandHandler handler;
};

// Allows or denies commands of its own plug-in, by short name.
struct Permission {
    std::string id;  // e.g. "allow-appearance"; referred to as "<plug-in>:<id>"
    std::vector<std::string> allow;
    std::vector<std::string> deny;
};

// A named group of the plug-in's own permissions (e.g. "default").
struct PermissionSet {
    std::string id;
    std::vector<std::string> permissions;
};

struct Plugin {
    std::string name;  // the command set's name, e.g. "lumo-shell"
    std::vector<Command> commands;
    std::vector<Permission> permissions;
    std::vector<PermissionSet> sets;
    std::vector<std::string> init_scripts;  // names of compiled-in start-up scripts this plug-in adds
    std::function<void(std::string_view window)> on_page_load;  // main thread, a window loads a new page
    std::function<void()> on_exit;                              // main thread, after the event loop ended
};

// "plugin:<plugin>|<command>"
std::string command_name(std::string_view plugin, std::string_view command);

// For every command "do_this": the permissions "allow-do-this" and "deny-do-this".
std::vector<Permission> allow_and_deny_permissions(const std::vector<Command>& commands);

// A permission set made of the "allow-" permissions of the commands named.
PermissionSet allow_set(std::string id, const std::vector<std::string>& commands);

// The running application as commands see it.
class AppHandle {
  public:
    virtual ~AppHandle() = default;

    // Runs `op` with the window host on the main thread and answers its result. Called from the main
    // thread (immediate commands) it runs at once; from a worker it posts the operation and waits.
    // Fails with ErrorCode::shutting_down when the application ends before the operation ran.
    virtual Result<nlohmann::json> run_on_main(std::function<Result<nlohmann::json>(WindowHost&)> op) = 0;
};

// Reads argument `name` of a command as T, or fails with a message naming the argument and the command.
template <typename T>
Result<T> argument(const CommandCall& call, std::string_view name);

Error invalid_argument(const CommandCall& call, std::string_view name, std::string_view reason);

template <typename T>
Result<T> argument(const CommandCall& call, std::string_view name) {
    const auto it = call.args.find(name);
    if (it == call.args.end()) return std::unexpected(invalid_argument(call, name, "missing"));
    try {
        return it->template get<T>();
    } catch (const nlohmann::json::exception&) {
        return std::unexpected(invalid_argument(call, name, "wrong type"));
    }
}

}  // namespace lumo
