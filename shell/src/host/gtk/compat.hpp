#pragma once

// The few WebKitGTK calls whose form depends on the library version, in one place.

#include <string>

#include <webkit2/webkit2.h>

#if !WEBKIT_CHECK_VERSION(2, 40, 0)
#error "The GTK host needs WebKitGTK 2.40 or newer (script messages with replies)"
#endif

namespace lumo::gtk::compat {

// Runs a script in the page's own world, ignoring its result.
inline void evaluate_script(WebKitWebView* view, const std::string& script) {
    webkit_web_view_evaluate_javascript(view, script.c_str(), static_cast<gssize>(script.size()), nullptr,
                                        nullptr, nullptr, nullptr, nullptr);
}

// Registers a message handler in the page's own world whose messages expect an answer.
inline bool register_reply_handler(WebKitUserContentManager* manager, const char* name) {
    return webkit_user_content_manager_register_script_message_handler_with_reply(manager, name, nullptr);
}

// The signal carrying the messages of register_reply_handler().
inline std::string reply_signal(const char* name) {
    return std::string("script-message-with-reply-received::") + name;
}

}  // namespace lumo::gtk::compat
