#pragma once

// Ownership of GLib handles and typed signal connections for the GTK host.

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include <glib-object.h>

namespace lumo::gtk {

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};

// Owns one reference of a GObject.
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// Takes over a reference the caller already holds (a constructor's "transfer full" result).
template <typename T>
GObjectPtr<T> adopt(T* object) {
    return GObjectPtr<T>(object);
}

// Adds a reference of our own; sinks a floating one (a widget not yet placed in a container).
template <typename T>
GObjectPtr<T> retain(T* object) {
    return GObjectPtr<T>(static_cast<T*>(g_object_ref_sink(object)));
}

struct GFree {
    void operator()(gpointer memory) const { g_free(memory); }
};

using GCharPtr = std::unique_ptr<char, GFree>;

struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};

using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

// One signal handler, disconnected when this goes. The instance must outlive the connection.
class SignalConnection {
  public:
    SignalConnection() = default;
    SignalConnection(gpointer instance, gulong id) : m_instance(instance), m_id(id) {}
    SignalConnection(SignalConnection&& other) noexcept
        : m_instance(std::exchange(other.m_instance, nullptr)), m_id(std::exchange(other.m_id, 0)) {}
    SignalConnection& operator=(SignalConnection&& other) noexcept {
        if (this != &other) {
            disconnect();
            m_instance = std::exchange(other.m_instance, nullptr);
            m_id = std::exchange(other.m_id, 0);
        }
        return *this;
    }
    SignalConnection(const SignalConnection&) = delete;
    SignalConnection& operator=(const SignalConnection&) = delete;
    ~SignalConnection() { disconnect(); }

    // Leaves the handler connected for the instance's whole life (for instances that may go first).
    void detach() {
        m_instance = nullptr;
        m_id = 0;
    }

    void disconnect() {
        if (m_instance && m_id && g_signal_handler_is_connected(m_instance, m_id)) {
            g_signal_handler_disconnect(m_instance, m_id);
        }
        m_instance = nullptr;
        m_id = 0;
    }

  private:
    gpointer m_instance = nullptr;
    gulong m_id = 0;
};

// Connects a captureless handler whose first parameter is the emitting instance and whose last is the
// user data, so a mistyped handler fails to compile instead of misreading its arguments at run time.
template <typename Instance, typename Data, typename Ret, typename... Args>
SignalConnection connect_signal(Instance* instance, const char* signal, Ret (*handler)(Instance*, Args...),
                                Data* data) {
    static_assert(sizeof...(Args) >= 1, "the handler takes the user data last");
    using Last = std::tuple_element_t<sizeof...(Args) - 1, std::tuple<Args...>>;
    static_assert(std::is_same_v<Last, gpointer>, "the handler takes the user data last, as gpointer");
    return SignalConnection(instance, g_signal_connect(instance, signal, G_CALLBACK(handler), data));
}

}  // namespace lumo::gtk
