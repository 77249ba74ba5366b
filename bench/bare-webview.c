// The start-up benchmark's anchor: a bare GTK 3 + WebKitGTK window, opened maximised at the shell's
// size, loading an empty page. Like the shell it can be driven by WebKitWebDriver ("--automation"), so
// both are measured through the same harness.
#include <string.h>
#include <webkit2/webkit2.h>

static WebKitWebView* view;
static const char empty_page[] = "<!doctype html><title>Empty</title>";

// The page is a real load (with navigation timing), answered from memory.
static void on_empty_page(WebKitURISchemeRequest* request, gpointer data) {
    (void)data;
    GInputStream* body = g_memory_input_stream_new_from_data(empty_page, sizeof empty_page - 1, NULL);
    webkit_uri_scheme_request_finish(request, body, sizeof empty_page - 1, "text/html");
    g_object_unref(body);
}

static WebKitWebView* on_create_web_view(WebKitAutomationSession* session, gpointer data) {
    (void)session;
    (void)data;
    return view;
}

static void on_automation_started(WebKitWebContext* context, WebKitAutomationSession* session,
                                  gpointer data) {
    (void)context;
    (void)data;
    g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_web_view), NULL);
}

int main(int argc, char** argv) {
    gboolean automation = argc > 1 && strcmp(argv[1], "--automation") == 0;
    gtk_init(&argc, &argv);
    WebKitWebContext* context = webkit_web_context_new();
    webkit_web_context_set_automation_allowed(context, automation);
    webkit_web_context_register_uri_scheme(context, "bench", on_empty_page, NULL, NULL);
    g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), NULL);
    view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                        "is-controlled-by-automation", automation, NULL));

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 1600, 900);
    gtk_window_maximize(GTK_WINDOW(window));
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
    webkit_web_view_load_uri(view, "bench://empty/");
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
