/*
 * Hosts the program in GTK 3: one window with one WebKit web view, whose pages come from the asset
 * table through a custom URI scheme and whose navigations stay on the launch origin. GtkHost
 * forwards to Impl, whose constructor builds the web context, view, window, init scripts and
 * signal connections in that order. Text messages from the page pass the MessageGate and either
 * get the handshake secret back or go to the CommandDispatcher, and each is answered once through
 * a PendingReply. run() shows the window, loads the start URL and runs gtk_main until the window
 * is destroyed or exit() is called.
 */
#include "gtk_host.hpp"

#include <gtk/gtk.h>

#include <array>
#include <charconv>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "compat.hpp"
#include "gobject_ptr.hpp"
#include "lumo/app_context.hpp"
#include "lumo/asset_scheme.hpp"
#include "lumo/config.hpp"
#include "lumo/dispatcher.hpp"
#include "lumo/log.hpp"
#include "memory_pressure.hpp"
#include "message_gate.hpp"
#include "painting.hpp"
#include "session_end.hpp"

namespace lumo::gtk {

namespace {

// One name serves both the handler registration in create_web_view and the detailed signal name
// built from it in connect_signals.
constexpr const char* channel_name = "lumo";
// The only extra launch argument recognised; any other is logged and ignored.
constexpr const char* automation_flag = "--automation";

// Channels of 0–255 are scaled to GDK's 0.0–1.0; e.g. red 128 becomes about 0.502.
GdkRGBA to_rgba(Colour colour) {
    return GdkRGBA{colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0, colour.alpha / 255.0};
}

// The colour channels stay 0–255 while alpha goes in as a fraction; e.g. {255, 0, 0, 128} gives
// "rgba(255,0,0,0.501961)".
std::string css_background(Colour colour) {
    return "window { background-color: rgba(" + std::to_string(colour.red) + "," +
           std::to_string(colour.green) + "," + std::to_string(colour.blue) + "," +
           std::to_string(colour.alpha / 255.0) + "); }";
}

// "1.0.7" -> 1, 0, 7 for the automation session's application info.
std::array<guint64, 3> version_numbers(std::string_view version) {
    // Zero-filled, so missing parts and parts that are not digits stay 0, because from_chars
    // leaves its output alone when it parses nothing; e.g. "2.5" gives 2, 5, 0.
    std::array<guint64, 3> numbers{};
    for (auto& number : numbers) {
        const auto dot = version.find('.');
        const auto part = version.substr(0, dot);
        std::from_chars(part.data(), part.data() + part.size(), number);
        // With no dot left, the rest is taken whole and every later part sees an empty string.
        version = dot == std::string_view::npos ? std::string_view{} : version.substr(dot + 1);
    }
    return numbers;
}

MonitorInfo monitor_info(GdkMonitor* monitor) {
    GdkRectangle geometry{};
    gdk_monitor_get_geometry(monitor, &geometry);
    // GDK reports logical units; multiplying by the integer scale gives device pixels, e.g. a
    // 1920x1080 monitor at scale 2 reports 3840x2160.
    const int scale = gdk_monitor_get_scale_factor(monitor);
    const char* model = gdk_monitor_get_model(monitor);
    return MonitorInfo{
        .name = model ? model : "",
        .position = {geometry.x * scale, geometry.y * scale},
        .size = {geometry.width * scale, geometry.height * scale},
        .scale_factor = static_cast<double>(scale),
    };
}

// Answers one script message exactly once; an answer never given becomes an error for the page.
class PendingReply {
  public:
    // Takes its own references to the reply and the JS context, so both outlive the signal handler
    // that delivered the message.
    PendingReply(WebKitScriptMessageReply* reply, JSCContext* context)
        : m_reply(webkit_script_message_reply_ref(reply)),
          m_context(static_cast<JSCContext*>(g_object_ref(context))) {}
    ~PendingReply() {
        // release() clears m_reply, so only a reply never answered reaches error() here.
        if (m_reply) error("the shell gave no answer");
    }
    PendingReply(const PendingReply&) = delete;
    PendingReply& operator=(const PendingReply&) = delete;

    void value(const std::string& text) {
        // Every answer after the first is ignored, because release() already set m_reply to null.
        if (!m_reply) return;
        auto answer = adopt(jsc_value_new_string(m_context.get(), text.c_str()));
        webkit_script_message_reply_return_value(m_reply, answer.get());
        release();
    }

    void error(const std::string& message) {
        if (!m_reply) return;
        webkit_script_message_reply_return_error_message(m_reply, message.c_str());
        release();
    }

  private:
    // On the main thread, right after answering: the last copy of the dispatcher's callback may be
    // dropped on a worker thread, where no WebKit or JSC object may be released.
    void release() {
        webkit_script_message_reply_unref(std::exchange(m_reply, nullptr));
        m_context.reset();
    }

    WebKitScriptMessageReply* m_reply;
    GObjectPtr<JSCContext> m_context;
};

// The answer's bytes stay where they are: in the table, or in the decoded body the stream holds.
GObjectPtr<GInputStream> body_stream(const AssetResponse& answer) {
    using Owner = std::shared_ptr<const std::string>;
    // With an owner, a heap copy of the shared_ptr rides along as the GBytes free data and keeps
    // the decoded body alive until the bytes are freed. Without one, the body is wrapped in place
    // with no copy.
    GBytes* bytes =
        answer.owner ? g_bytes_new_with_free_func(
                           answer.body.data(), answer.body.size(),
                           [](gpointer owner) { delete static_cast<Owner*>(owner); }, new Owner(answer.owner))
                     : g_bytes_new_static(answer.body.data(), answer.body.size());
    auto stream = adopt(g_memory_input_stream_new_from_bytes(bytes));
    // The memory stream took its own reference to the bytes, so this one is dropped now.
    g_bytes_unref(bytes);
    return stream;
}

void answer_asset_request(WebKitURISchemeRequest* request, const AssetServer& server) {
    const char* uri = webkit_uri_scheme_request_get_uri(request);
    // A null URI is passed on as an empty string, so the string_view is never built from null.
    const auto answer = answer_scheme_request(server, uri ? uri : "", asset_scheme_origin());
    // Every failure, whatever its cause, is logged and reported to WebKit as not-found.
    if (!answer) {
        log(LogLevel::warn, answer.error().message);
        GErrorPtr error(
            g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, answer.error().message.c_str()));
        webkit_uri_scheme_request_finish_error(request, error.get());
        return;
    }
    const auto stream = body_stream(*answer);
    auto response =
        adopt(webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(answer->body.size())));
    webkit_uri_scheme_response_set_status(response.get(), 200, nullptr);
    webkit_uri_scheme_response_set_content_type(response.get(), answer->content_type.c_str());
    // Only answers that carry a policy get the header; the others go out without one.
    if (answer->content_security_policy) {
        auto* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
        soup_message_headers_append(headers, "Content-Security-Policy",
                                    answer->content_security_policy->c_str());
        webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes the headers
    }
    webkit_uri_scheme_request_finish_with_response(request, response.get());
}

}  // namespace

// Holds every GTK and WebKit object of the single window together with the gate and the
// dispatcher. Its static on_* functions cast GLib's user data back to the Impl and forward to it.
struct GtkHost::Impl {
    Impl(AppContext& context, const WindowLaunch& launch);

    Result<void> check_label(std::string_view label) const {
        // Every per-window operation passes through here. Only the configured main label names a
        // window, and only until it is destroyed, so after on_destroy every such call fails with
        // not_found.
        if (label != config::main_window.label || !window_open) {
            return fail(ErrorCode::not_found, "no window labelled \"" + std::string(label) + "\"");
        }
        return {};
    }

    void create_web_context();
    void create_web_view();
    void create_window();
    void inject_init_scripts();
    void connect_signals();
    void apply_window_background(Colour colour);
    GdkWindow* gdk_window() const { return gtk_widget_get_window(GTK_WIDGET(window.get())); }

    void receive(JSCValue* value, WebKitScriptMessageReply* reply);
    bool decide(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type);

    static gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                               gpointer self);
    static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                     WebKitPolicyDecisionType type, gpointer self);
    static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self);
    static void on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason,
                                          gpointer self);
    static void on_destroy(GtkWidget*, gpointer self);
    static void on_asset_request(WebKitURISchemeRequest* request, gpointer self);
    static void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer self);
    static WebKitWebView* on_create_web_view(WebKitAutomationSession*, gpointer self);

    AppContext& context;
    WindowLaunch launch;
    bool automation = false;
    // Checks each message from the page before it can reach the dispatcher, and is reset on every
    // committed load.
    MessageGate gate;

    GObjectPtr<WebKitWebContext> web_context;
    GObjectPtr<WebKitUserContentManager> content;
    GObjectPtr<WebKitWebView> view;
    GObjectPtr<GtkWindow> window;
    GObjectPtr<GtkCssProvider> window_css;
    // Set in create_window and cleared in on_destroy; it keeps calls away from a destroyed window
    // and decides whether run() enters the loop.
    bool window_open = false;

    // Empty until set_theme is called; window_state reports it as is.
    std::optional<Theme> theme;
    // The last window colour applied, which window_state reports; the web view's own colour is not
    // recorded here.
    Colour background = config::main_window.background;
    int exit_code = 0;
    // True only while gtk_main runs, so gtk_main_quit is called only when there is a loop to
    // leave.
    bool loop_running = false;

    // Created by GtkHost after the Impl exists, because it takes the host itself; it is reset when
    // run() ends and in the destructor.
    std::unique_ptr<CommandDispatcher> dispatcher;
    // Cleared in the destructor before the window is destroyed, so no handler runs against an Impl
    // that is being torn down.
    std::vector<SignalConnection> connections;
};

GtkHost::Impl::Impl(AppContext& context, const WindowLaunch& launch)
    : context(context), launch(launch), gate(launch.origin, std::string(config::start_page)) {
    for (const auto& arg : launch.extra_args) {
        if (arg == automation_flag) {
            automation = true;
        } else {
            log(LogLevel::warn, "ignoring unknown argument " + arg);
        }
    }
    // The order matters: the view needs the context, the window holds the view, and the scripts
    // and signals need the content manager and widgets made by the earlier steps.
    create_web_context();
    create_web_view();
    create_window();
    inject_init_scripts();
    connect_signals();
}

void GtkHost::Impl::create_web_context() {
    // The web view's own data sits beside the store, in the application's folder.
    const auto app_id = std::string(config::build_settings().app_id);
    // For example, <user data dir>/<app id>/webview; the cache goes under the user cache dir in
    // the same way.
    GCharPtr data_dir(g_build_filename(g_get_user_data_dir(), app_id.c_str(), "webview", nullptr));
    GCharPtr cache_dir(g_build_filename(g_get_user_cache_dir(), app_id.c_str(), "webview", nullptr));
    // The network process takes its settings only from data managers made after this call.
    const auto pressure = memory_pressure_settings();
    webkit_website_data_manager_set_memory_pressure_settings(pressure.get());
    auto data = adopt(webkit_website_data_manager_new("base-data-directory", data_dir.get(),
                                                      "base-cache-directory", cache_dir.get(), nullptr));
    // The page needs no network: nothing it asks for may go through a proxy from the environment.
    webkit_website_data_manager_set_network_proxy_settings(data.get(), WEBKIT_NETWORK_PROXY_MODE_NO_PROXY,
                                                           nullptr);
    // The same pressure settings also go to the web context itself.
    web_context =
        adopt(WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", data.get(),
                                              "memory-pressure-settings", pressure.get(), nullptr)));
    // Every page comes from the asset table through the scheme, which no other process can reach.
    // Secure, so the page is a secure context; CORS-enabled, so module scripts, workers and fetch load.
    const auto scheme = std::string(asset_scheme);
    // The Impl pointer is the handler's user data; on_asset_request casts it back to reach the
    // asset server.
    webkit_web_context_register_uri_scheme(web_context.get(), scheme.c_str(), &on_asset_request, this,
                                           nullptr);
    auto* security = webkit_web_context_get_security_manager(web_context.get());
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
    // The document viewer's model keeps no memory cache: every preloaded module and picture was asked for
    // again on its use, and decoded again. This one shares them, with a small cache and no page cache.
    webkit_web_context_set_cache_model(web_context.get(), WEBKIT_CACHE_MODEL_DOCUMENT_BROWSER);
    // Only a browser started by WebKitWebDriver may be automated.
    webkit_web_context_set_automation_allowed(web_context.get(), automation);
}

void GtkHost::Impl::create_web_view() {
    content = adopt(webkit_user_content_manager_new());
    // Without the reply handler no message could be answered, so the constructor throws before any
    // window is made.
    if (!compat::register_reply_handler(content.get(), channel_name)) {
        throw std::runtime_error("cannot register the command channel");
    }
    // Page console output is copied to stdout only when LUMO_LOG is exactly "debug".
    const char* log_level = g_getenv("LUMO_LOG");
    auto settings = adopt(webkit_settings_new_with_settings(
        "enable-developer-extras", FALSE, "javascript-can-open-windows-automatically", FALSE,
        "media-playback-requires-user-gesture", FALSE, "enable-back-forward-navigation-gestures", FALSE,
        "enable-fullscreen", TRUE, "enable-write-console-messages-to-stdout",
        log_level && std::string_view(log_level) == "debug", nullptr));
    if (gl_in_software()) {
        webkit_settings_set_hardware_acceleration_policy(settings.get(),
                                                         WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    }
    // A desktop game plays its voice lines and effects without waiting for a click.
    auto policies =
        adopt(webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr));
    // retain sinks the new widget's floating reference, so view keeps one reference of its own
    // after the window takes another. The view is marked as controlled by automation only when the
    // flag was given.
    view = retain(WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context.get(),
                                               "user-content-manager", content.get(), "settings",
                                               settings.get(), "website-policies", policies.get(),
                                               "is-controlled-by-automation", automation, nullptr)));
    // The view shows the configured background until the page paints over it.
    const auto rgba = to_rgba(background);
    webkit_web_view_set_background_color(view.get(), &rgba);
}

void GtkHost::Impl::create_window() {
    const auto& record = config::main_window;
    // retain adds a reference of the host's own, so the pointer stays valid after the window is
    // destroyed, until the Impl releases it.
    window = retain(GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL)));
    // Set before any signal is connected; only on_destroy clears it.
    window_open = true;
    const auto title = std::string(record.title);
    gtk_window_set_title(window.get(), title.c_str());
    gtk_window_set_default_size(window.get(), record.width, record.height);
    GdkGeometry hints{};
    hints.min_width = record.min_width;
    hints.min_height = record.min_height;
    // Only a minimum size is hinted; the maximum is left free.
    gtk_window_set_geometry_hints(window.get(), nullptr, &hints, GDK_HINT_MIN_SIZE);
    gtk_window_set_resizable(window.get(), record.resizable);
    gtk_window_set_decorated(window.get(), record.decorations);
    gtk_window_set_deletable(window.get(), record.closable);
    gtk_window_set_skip_taskbar_hint(window.get(), record.skip_taskbar);
    gtk_window_set_keep_above(window.get(), record.always_on_top);
    gtk_window_set_keep_below(window.get(), record.always_on_bottom);
    // A per-window provider at application priority lets apply_window_background replace the
    // window's CSS later without touching other widgets.
    window_css = adopt(gtk_css_provider_new());
    gtk_style_context_add_provider(gtk_widget_get_style_context(GTK_WIDGET(window.get())),
                                   GTK_STYLE_PROVIDER(window_css.get()),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    apply_window_background(background);
    if (record.maximized) gtk_window_maximize(window.get());
    if (record.fullscreen) gtk_window_fullscreen(window.get());
    // Files dropped on the page reach its own drag handlers; a drop it leaves alone would navigate to a
    // file: address, which the navigation policy refuses. WebKitGTK binds no zoom keys of its own.
    gtk_container_add(GTK_CONTAINER(window.get()), GTK_WIDGET(view.get()));
}

void GtkHost::Impl::inject_init_scripts() {
    // Each script is added for the top frame at document start, so it runs on every load before
    // the page's own scripts.
    for (const auto& script : context.init_scripts()) {
        const std::string source(script.source);
        auto user_script =
            webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
        webkit_user_content_manager_add_script(content.get(), user_script);
        // The content manager took its own reference, so this one is released at once.
        webkit_user_script_unref(user_script);
    }
}

void GtkHost::Impl::connect_signals() {
    // For example "script-message-with-reply-received::lumo", the detailed signal for this one
    // handler.
    const auto message_signal = compat::reply_signal(channel_name);
    // Each connection is kept so the destructor can disconnect it, and each passes this as the
    // user data that the static handlers cast back.
    connections.push_back(connect_signal(content.get(), message_signal.c_str(), &on_message, this));
    connections.push_back(connect_signal(view.get(), "decide-policy", &on_decide_policy, this));
    connections.push_back(connect_signal(view.get(), "load-changed", &on_load_changed, this));
    connections.push_back(
        connect_signal(view.get(), "web-process-terminated", &on_web_process_terminated, this));
    connections.push_back(connect_signal(GTK_WIDGET(window.get()), "destroy", &on_destroy, this));
    // Connected only when automation was asked for, in line with set_automation_allowed in
    // create_web_context.
    if (automation) {
        connections.push_back(
            connect_signal(web_context.get(), "automation-started", &on_automation_started, this));
    }
}

void GtkHost::Impl::apply_window_background(Colour colour) {
    const auto css = css_background(colour);
    // Loading new data replaces the provider's previous CSS, so repeated calls leave one rule, not
    // a pile.
    gtk_css_provider_load_from_data(window_css.get(), css.c_str(), static_cast<gssize>(css.size()), nullptr);
}

void GtkHost::Impl::receive(JSCValue* value, WebKitScriptMessageReply* reply) {
    // Shared so the dispatcher's callback can keep it after this function returns; each early
    // return below answers at once through error().
    auto answer = std::make_shared<PendingReply>(reply, jsc_value_get_context(value));
    if (!jsc_value_is_string(value)) {
        answer->error("message refused: not text");
        return;
    }
    GCharPtr text(jsc_value_to_string(value));
    // The gate refuses the text, returns a handshake, or returns a command; only a command reaches
    // the dispatcher.
    auto outcome = gate.accept(text.get());
    if (!outcome) {
        log(LogLevel::warn, outcome.error().message);
        answer->error(outcome.error().message);
        return;
    }
    if (const auto* handshake = std::get_if<MessageGate::Handshake>(&*outcome)) {
        // The handshake is answered with the gate's secret as a plain string.
        answer->value(handshake->secret);
        return;
    }
    const auto label = std::string(config::main_window.label);
    // Always dispatched under the main window's label, since this view belongs to the only window.
    dispatcher->dispatch(
        label, std::get<MessageGate::Command>(*outcome).message, [answer](Result<nlohmann::json> result) {
            if (result) {
                // Success goes back as compact ASCII-only JSON with invalid UTF-8 replaced; a
                // failure sends only its message.
                answer->value(result->dump(-1, ' ', true, nlohmann::json::error_handler_t::replace));
            } else {
                answer->error(result.error().message);
            }
        });
}

bool GtkHost::Impl::decide(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
    // Returning true tells WebKit the decision was made here; returning false leaves it to
    // WebKit's default handling.
    switch (type) {
        case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION: {
            auto* action = webkit_navigation_policy_decision_get_navigation_action(
                WEBKIT_NAVIGATION_POLICY_DECISION(decision));
            const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
            // Only addresses on the launch origin load; any other address, or none at all, is
            // logged and ignored.
            if (uri && is_on_origin(uri, launch.origin)) {
                webkit_policy_decision_use(decision);
            } else {
                log(LogLevel::warn, std::string("navigation refused: ") + (uri ? uri : "(no address)"));
                webkit_policy_decision_ignore(decision);
            }
            return true;
        }
        case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
            // One window only; outside addresses go through the URL opener and its allow-list.
            log(LogLevel::warn, "new window refused");
            webkit_policy_decision_ignore(decision);
            return true;
        // A response whose type WebKit can show is left to the default handling; any other is
        // ignored instead of becoming a download.
        case WEBKIT_POLICY_DECISION_TYPE_RESPONSE:
            // Nothing is ever downloaded.
            if (!webkit_response_policy_decision_is_mime_type_supported(
                    WEBKIT_RESPONSE_POLICY_DECISION(decision))) {
                webkit_policy_decision_ignore(decision);
                return true;
            }
            return false;
    }
    // Any other decision type gets WebKit's default handling.
    return false;
}

gboolean GtkHost::Impl::on_message(WebKitUserContentManager*, JSCValue* value,
                                   WebKitScriptMessageReply* reply, gpointer self) {
    static_cast<Impl*>(self)->receive(value, reply);
    // TRUE tells WebKit this handler took the message and will answer it through the reply.
    return TRUE;
}

gboolean GtkHost::Impl::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                         WebKitPolicyDecisionType type, gpointer self) {
    return static_cast<Impl*>(self)->decide(decision, type);
}

void GtkHost::Impl::on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self) {
    // Only the commit of a new document matters; started, redirected and finished loads are
    // ignored.
    if (event != WEBKIT_LOAD_COMMITTED) return;
    // A new document: its bridge asks for a fresh secret, and what the last page registered is void.
    // Its address now, after redirects, is the one it was loaded from; later changes are its own doing.
    auto& impl = *static_cast<Impl*>(self);
    const char* uri = webkit_web_view_get_uri(view);
    impl.gate.new_load(uri ? uri : "");
    // The gate is reset before the context hears of the new page.
    impl.context.page_loaded(config::main_window.label);
}

void GtkHost::Impl::on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason,
                                              gpointer) {
    // The event is only logged; nothing here reloads the page or closes the window.
    log(LogLevel::error, reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT
                             ? "the web process ran out of memory"
                             : "the web process ended unexpectedly");
}

void GtkHost::Impl::on_destroy(GtkWidget*, gpointer self) {
    auto& impl = *static_cast<Impl*>(self);
    // From here on every label check fails, and the destructor does not destroy the window a
    // second time.
    impl.window_open = false;
    // A destroy that comes while no loop runs only clears window_open, and run() then skips the
    // loop.
    if (impl.loop_running) gtk_main_quit();
}

void GtkHost::Impl::on_asset_request(WebKitURISchemeRequest* request, gpointer self) {
    answer_asset_request(request, static_cast<Impl*>(self)->context.asset_server());
}

void GtkHost::Impl::on_automation_started(WebKitWebContext*, WebKitAutomationSession* session,
                                          gpointer self) {
    auto* info = webkit_application_info_new();
    const auto name = std::string(config::product_name);
    // For example, a version of "1.0.7" gives 1, 0 and 7.
    const auto [major, minor, micro] = version_numbers(config::version);
    webkit_application_info_set_name(info, name.c_str());
    webkit_application_info_set_version(info, major, minor, micro);
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    // The session belongs to the web context and may go first: the handler stays for its whole life.
    connect_signal(session, "create-web-view", &on_create_web_view, static_cast<Impl*>(self)).detach();
}

WebKitWebView* GtkHost::Impl::on_create_web_view(WebKitAutomationSession*, gpointer self) {
    // Automation drives the one existing view instead of a new one, so the same pointer is
    // returned for every request.
    return static_cast<Impl*>(self)->view.get();
}

GtkHost::GtkHost(AppContext& context, const WindowLaunch& launch)
    : m_impl(std::make_unique<Impl>(context, launch)) {
    // Built after m_impl is set, because it takes the host itself and may call back into it.
    m_impl->dispatcher = std::make_unique<CommandDispatcher>(context, *this);
}

GtkHost::~GtkHost() {
    // Replies still owed go out while the web view exists; then the handlers go before the widgets.
    m_impl->dispatcher.reset();
    m_impl->connections.clear();
    // Destroyed here only if still open. The destroy handler is already disconnected, so
    // window_open is not updated by it.
    if (m_impl->window_open) gtk_widget_destroy(GTK_WIDGET(m_impl->window.get()));
}

int GtkHost::run() {
    auto& impl = *m_impl;
    gtk_widget_show_all(GTK_WIDGET(impl.window.get()));
    webkit_web_view_load_uri(impl.view.get(), impl.launch.start_url.c_str());
    // Checked rather than assumed, because the window may already be destroyed by the time the
    // loop would start.
    if (impl.window_open) {
        // The stop-signal watch lives only while the loop runs. Its callback is exit(0), which
        // records code 0 and quits the loop.
        const StopSignals stop_signals([this] { exit(0); });
        impl.loop_running = true;
        gtk_main();
        impl.loop_running = false;
    }
    // Reset here for the same reason as in the destructor, while the view still exists.
    impl.dispatcher.reset();
    return impl.exit_code;
}

void GtkHost::post_to_main(std::function<void()> task) {
    using Task = std::function<void()>;
    // The task moves to the heap and the idle source owns it. It runs once on the main loop, since
    // the callback returns G_SOURCE_REMOVE, and the destroy notify frees it afterwards.
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
            try {
                (*static_cast<Task*>(data))();
            } catch (const std::exception& error) {
                // Only std::exception is caught; the failure is logged and the source is still
                // removed.
                log(LogLevel::error, std::string("main-thread task failed: ") + error.what());
            }
            return G_SOURCE_REMOVE;
        },
        new Task(std::move(task)), [](gpointer data) { delete static_cast<Task*>(data); });
}

std::vector<std::string> GtkHost::window_labels() const {
    // Empty once the window is destroyed; otherwise only the main window's label.
    if (!m_impl->window_open) return {};
    return {std::string(config::main_window.label)};
}

Result<void> GtkHost::set_theme(std::string_view label, Theme theme) {
    if (auto checked = m_impl->check_label(label); !checked) return checked;
    // GTK 3 draws every window of the process in the variant the settings prefer; there is one window.
    g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", theme == Theme::dark,
                 nullptr);
    // Recorded only so window_state can report it.
    m_impl->theme = theme;
    return {};
}

Result<void> GtkHost::set_background_colour(std::string_view label, Colour colour) {
    if (auto checked = m_impl->check_label(label); !checked) return checked;
    // Only the window's CSS changes; the web view keeps its own colour, which
    // set_webview_background_colour sets.
    m_impl->apply_window_background(colour);
    m_impl->background = colour;
    return {};
}

Result<void> GtkHost::set_webview_background_colour(std::string_view label, Colour colour) {
    if (auto checked = m_impl->check_label(label); !checked) return checked;
    const auto rgba = to_rgba(colour);
    // Not recorded, so the background in window_state is the window colour only.
    webkit_web_view_set_background_color(m_impl->view.get(), &rgba);
    return {};
}

Result<WindowState> GtkHost::window_state(std::string_view label) const {
    if (auto checked = m_impl->check_label(label); !checked) return std::unexpected(checked.error());
    auto* window = m_impl->window.get();
    auto* widget = GTK_WIDGET(window);
    // Sizes and positions are scaled from GTK's logical units into device pixels; e.g. an 800x600
    // view at scale 2 reports 1600x1200.
    const int scale = gtk_widget_get_scale_factor(widget);
    WindowState state;
    state.scale_factor = scale;
    state.inner_size = {gtk_widget_get_allocated_width(GTK_WIDGET(m_impl->view.get())) * scale,
                        gtk_widget_get_allocated_height(GTK_WIDGET(m_impl->view.get())) * scale};
    // With no GdkWindow yet, positions and state flags stay as WindowState starts them, and the
    // outer size falls back to the inner size.
    if (auto* gdk = m_impl->gdk_window()) {
        int x = 0;
        int y = 0;
        // The origin is where the client area starts on screen, while the frame extents include
        // the decorations.
        gdk_window_get_origin(gdk, &x, &y);
        state.inner_position = {x * scale, y * scale};
        GdkRectangle frame{};
        gdk_window_get_frame_extents(gdk, &frame);
        state.outer_position = {frame.x * scale, frame.y * scale};
        state.outer_size = {frame.width * scale, frame.height * scale};
        const auto flags = gdk_window_get_state(gdk);
        state.fullscreen = flags & GDK_WINDOW_STATE_FULLSCREEN;
        state.maximized = flags & GDK_WINDOW_STATE_MAXIMIZED;
        state.minimized = flags & GDK_WINDOW_STATE_ICONIFIED;
    } else {
        state.outer_size = state.inner_size;
    }
    state.focused = gtk_window_is_active(window);
    state.decorated = gtk_window_get_decorated(window);
    state.resizable = gtk_window_get_resizable(window);
    // Maximizable follows resizable, and minimizable is always reported as true.
    state.maximizable = state.resizable;
    state.minimizable = true;
    state.closable = gtk_window_get_deletable(window);
    state.visible = gtk_widget_get_visible(widget);
    const char* title = gtk_window_get_title(window);
    state.title = title ? title : "";
    state.theme = m_impl->theme;
    state.background = m_impl->background;
    return state;
}

Result<std::optional<MonitorInfo>> GtkHost::current_monitor(std::string_view label) const {
    if (auto checked = m_impl->check_label(label); !checked) return std::unexpected(checked.error());
    auto* gdk = m_impl->gdk_window();
    // A window without a GdkWindow has no monitor yet; this is reported as an empty optional, not
    // an error.
    if (!gdk) return std::optional<MonitorInfo>{};
    auto* monitor = gdk_display_get_monitor_at_window(gdk_window_get_display(gdk), gdk);
    if (!monitor) return std::optional<MonitorInfo>{};
    return std::optional<MonitorInfo>{monitor_info(monitor)};
}

Result<std::optional<MonitorInfo>> GtkHost::primary_monitor(std::string_view label) const {
    if (auto checked = m_impl->check_label(label); !checked) return std::unexpected(checked.error());
    auto* monitor = gdk_display_get_primary_monitor(gtk_widget_get_display(GTK_WIDGET(m_impl->window.get())));
    // A display with no primary monitor gives an empty optional.
    if (!monitor) return std::optional<MonitorInfo>{};
    return std::optional<MonitorInfo>{monitor_info(monitor)};
}

Result<std::vector<MonitorInfo>> GtkHost::available_monitors(std::string_view label) const {
    if (auto checked = m_impl->check_label(label); !checked) return std::unexpected(checked.error());
    auto* display = gtk_widget_get_display(GTK_WIDGET(m_impl->window.get()));
    std::vector<MonitorInfo> monitors;
    // Every monitor of the window's display, in GDK's index order.
    for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
        monitors.push_back(monitor_info(gdk_display_get_monitor(display, i)));
    }
    return monitors;
}

Result<void> GtkHost::close(std::string_view label) {
    if (auto checked = m_impl->check_label(label); !checked) return checked;
    // Asks GTK to close the window as a user would. If it is destroyed as a result, on_destroy
    // clears window_open and quits the loop.
    gtk_window_close(m_impl->window.get());
    return {};
}

Result<void> GtkHost::set_fullscreen(std::string_view label, bool fullscreen) {
    if (auto checked = m_impl->check_label(label); !checked) return checked;
    if (fullscreen) {
        gtk_window_fullscreen(m_impl->window.get());
    } else {
        gtk_window_unfullscreen(m_impl->window.get());
    }
    return {};
}

Result<void> GtkHost::toggle_maximize(std::string_view label) {
    if (auto checked = m_impl->check_label(label); !checked) return checked;
    if (gtk_window_is_maximized(m_impl->window.get())) {
        gtk_window_unmaximize(m_impl->window.get());
    } else {
        gtk_window_maximize(m_impl->window.get());
    }
    return {};
}

Result<void> GtkHost::toggle_devtools(std::string_view label) {
    if (auto checked = m_impl->check_label(label); !checked) return checked;
    auto* view = m_impl->view.get();
    // Developer extras start disabled in create_web_view and are switched on here before the
    // inspector can first show.
    webkit_settings_set_enable_developer_extras(webkit_web_view_get_settings(view), TRUE);
    auto* inspector = webkit_web_view_get_inspector(view);
    // An inspector that has its own web view is open, so the call closes it; otherwise it opens.
    if (webkit_web_inspector_get_web_view(inspector)) {
        webkit_web_inspector_close(inspector);
    } else {
        webkit_web_inspector_show(inspector);
    }
    return {};
}

void GtkHost::exit(int code) {
    m_impl->exit_code = code;
    // Outside the loop only the code is stored, and run() returns it later.
    if (m_impl->loop_running) gtk_main_quit();
}

Result<void> GtkHost::open_external(std::string_view url) {
    const std::string address(url);
    GError* raw_error = nullptr;
    if (!g_app_info_launch_default_for_uri(address.c_str(), nullptr, &raw_error)) {
        // The GError is taken over only on failure, and a null one still yields a message.
        GErrorPtr error(raw_error);
        return fail(ErrorCode::host,
                    "cannot open " + address + ": " + (error ? error->message : "unknown error"));
    }
    return {};
}

void GtkHost::deliver_event(std::string_view label, const nlohmann::json& event) {
    // An event for an unknown or destroyed window is dropped without a trace.
    if (!m_impl->check_label(label)) return;
    // Compact ASCII-only JSON with invalid UTF-8 replaced, so the payload can be pasted into the
    // script as an expression.
    const auto payload = event.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    compat::evaluate_script(m_impl->view.get(),
                            "window.__LUMO_BRIDGE__ && window.__LUMO_BRIDGE__.deliver(" + payload + ");");
}

std::string GtkHost::webview_version() const {
    // Reports the WebKitGTK version loaded at run time, not the headers built against.
    return "WebKitGTK " + std::to_string(webkit_get_major_version()) + "." +
           std::to_string(webkit_get_minor_version()) + "." + std::to_string(webkit_get_micro_version());
}

}  // namespace lumo::gtk
