#pragma once

// The shell's built-in command sets. Arguments and results (JSON), by command:
//
// store (the key-value store; "store" names the file in the data folder, e.g. "game.json"; every
// command but get_store loads the file on first use):
//   load      {store}              -> null
//   get_store {store}              -> true when loaded, else false
//   get       {store, key}         -> the value, or null when absent
//   set       {store, key, value}  -> null   (value: any JSON; the player stores strings)
//   has       {store, key}         -> boolean
//   delete    {store, key}         -> boolean, whether the key was there
//   clear     {store}              -> null   (removes every entry)
//   reset     {store}              -> null   (back to the defaults: there are none, so empty)
//   keys      {store}              -> [key]
//   values    {store}              -> [value]
//   entries   {store}              -> [[key, value]]
//   length    {store}              -> number
//   reload    {store}              -> null   (reads the file again; unsaved changes are dropped)
//   save      {store}              -> null   (writes the file now; pending changes are also written on exit)
//
// opener:
//   open_url  {url}                -> null; refused unless the address matches the allow-list
//
// window (acting on the calling window):
//   inner_size, outer_size         -> {width, height} in physical pixels
//   inner_position, outer_position -> {x, y}
//   scale_factor                   -> number
//   current_monitor, primary_monitor -> monitor or null; available_monitors -> [monitor]
//                                     monitor: {name, position: {x, y}, size: {width, height}, scaleFactor}
//   is_fullscreen, is_maximized, is_minimized, is_focused, is_decorated, is_resizable,
//   is_maximizable, is_minimizable, is_closable, is_visible -> boolean
//   title                          -> text
//   theme                          -> "light", "dark" or null
//   background_color               -> [red, green, blue, alpha] or null
//   close                          -> null
//   set_fullscreen {value: bool}   -> null
//   internal_toggle_maximize       -> null
//
// app:
//   name, version, identifier      -> text
//   bundle_type                    -> null (a plain executable)
//   shell_version                  -> text, the web view engine's version
//   supports_multiple_windows      -> false
//   register_listener {event, handler} -> null  (handler: the page-side listener id, a number)
//   remove_listener {event, eventId}   -> null
//   exit {code?: number = 0}       -> null; the application ends with that status
//
// event (listeners live in the page's bridge; the host delivers {event, id: handler, payload}; a window's
// listeners are forgotten when it loads a new page):
//   listen {event, handler}        -> null  (handler: the page-side listener id, a number)
//   unlisten {event, eventId}      -> null
//   emit {event, payload?}         -> null; to every listener of the event
//   emit_to {target, event, payload?} -> null; to the listeners of window `target`
//
// webview:
//   get_all_webviews               -> [{label, windowLabel}]
//   webview_position               -> {x, y}
//   webview_size                   -> {width, height}
//   internal_toggle_devtools       -> null

#include <map>
#include <memory>
#include <optional>

#include "lumo/command.hpp"
#include "lumo/store.hpp"
#include "lumo/url_allow_list.hpp"

namespace lumo {

Plugin store_plugin(std::shared_ptr<StoreCollection> stores);

struct OpenerOptions {
    UrlAllowList allow_list;
    bool intercept_links = true;  // adds "link-intercept.js" to every page
};
Plugin opener_plugin(OpenerOptions options);

// Listener registrations of the pages, shared by the app and event command sets. A listener is known by
// its window and the id the page's bridge gave its handler. Main thread only.
class EventListeners {
  public:
    struct Target {
        std::string window;
        std::uint64_t id;
    };

    void listen(std::string window, std::uint64_t id, std::string event);
    void unlisten(std::string_view window, std::uint64_t id);
    // A new page starts with no listeners.
    void forget_window(std::string_view window);
    // Listeners of `event`, in all windows or only in `window`.
    std::vector<Target> targets(std::string_view event, std::optional<std::string_view> window) const;

  private:
    std::map<std::pair<std::string, std::uint64_t>, std::string, std::less<>> m_listeners;  // -> event
};

Plugin window_plugin();
Plugin webview_plugin();
Plugin app_plugin(std::shared_ptr<EventListeners> listeners);
Plugin event_plugin(std::shared_ptr<EventListeners> listeners);

}  // namespace lumo
