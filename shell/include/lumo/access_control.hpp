#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "lumo/command.hpp"
#include "lumo/result.hpp"

namespace lumo {

// Grants a window the permissions listed, each "<plug-in>:<permission or set>".
struct Capability {
    std::string_view id;
    std::string_view window;
    std::span<const std::string_view> permissions;
};

// Which window may call which command; resolved once at start-up, constant afterwards.
class AccessControl {
  public:
    // Fails when a capability names a permission no plug-in registered.
    static Result<AccessControl> resolve(std::span<const Plugin> plugins,
                                         std::span<const Capability> capabilities);

    // True only when a capability of `window_label` allows the command (full name) and none denies it.
    bool allows(std::string_view window_label, std::string_view command) const;

  private:
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> m_allowed;  // window -> commands
};

}  // namespace lumo
