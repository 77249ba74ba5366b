#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lumo/access_control.hpp"
#include "lumo/command.hpp"
#include "lumo/serving.hpp"

namespace lumo {

class AssetTable;

// A start-up script compiled into the shell. Hosts inject `source` byte for byte, at document start, in
// the top frame only; `hash` ('sha256-…', quoted) is listed in every page's script-src.
struct InitScript {
    std::string_view name;  // file name, e.g. "bridge.js"
    std::string_view source;
    std::string_view hash;
};

// The start-up scripts compiled into this executable, in injection order (generated at build time).
std::span<const InitScript> compiled_init_scripts();

// Everything the running application needs, built once at start-up and constant afterwards (except the
// plug-ins' own state, such as the store).
class AppContext {
  public:
    struct RegisteredCommand {
        Execution execution;
        CommandHandler handler;
    };

    struct Parts {
        AccessControl access;
        std::map<std::string, RegisteredCommand, std::less<>> commands;
        std::vector<InitScript> init_scripts;
        std::vector<std::function<void(std::string_view)>> page_load_hooks;
        std::vector<std::function<void()>> exit_hooks;
    };

    // Built by AppBuilder::build().
    AppContext(const AssetTable& assets, Parts parts);

    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    // The scripts every page gets before its own, in order.
    std::span<const InitScript> init_scripts() const { return m_parts.init_scripts; }
    // The serving rules over the compiled-in asset table.
    const AssetServer& asset_server() const { return m_asset_server; }
    const AccessControl& access_control() const { return m_parts.access; }
    // The command registered under a full name, or null.
    const RegisteredCommand* find_command(std::string_view name) const;

    // Main thread, when a window starts loading a new page (the host calls it on each committed load):
    // what the previous page registered (event listeners) is forgotten.
    void page_loaded(std::string_view window_label);

    // Main thread, once, after the event loop ended: plug-ins finish their work (the store saves).
    void run_exit_hooks();

  private:
    Parts m_parts;
    AssetServer m_asset_server;
};

}  // namespace lumo
