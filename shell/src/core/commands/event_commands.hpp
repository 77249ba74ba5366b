#pragma once

#include "lumo/core_plugins.hpp"

namespace lumo {

// The "event" argument, checked to be an event name.
Result<std::string> event_argument(const CommandCall& call);

// Commands registering and removing a listener of the calling window (used by the app and event sets).
Command listen_command(std::string name, std::shared_ptr<EventListeners> listeners);
Command unlisten_command(std::string name, std::shared_ptr<EventListeners> listeners);

}  // namespace lumo
