/*
 * Runs a callable on a newly created thread with its own stack size and blocks until it ends, so
 * to the caller it behaves like a direct call. An exception thrown by the work is caught on that
 * thread, kept in StartupWork, and rethrown in the caller after the join. A failure to set up or
 * create the thread aborts the process with a message.
 */
#include "lumo/startup.hpp"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace lumo {
namespace {

struct StartupWork {
    const std::function<void()>& work;
    std::exception_ptr error;
};

void* run_startup(void* argument) {
    auto& startup = *static_cast<StartupWork*>(argument);
    pthread_setname_np(pthread_self(), "lumo-startup");
    try {
        startup.work();
    } catch (...) {
        startup.error = std::current_exception();
    }
    return nullptr;
}

[[noreturn]] void abort_with(const char* message) {
    std::fprintf(stderr, "%s\n", message);
    std::abort();
}

}  // namespace

void run_on_startup_thread(const std::function<void()>& work) {
    StartupWork startup{work, nullptr};
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) abort_with("unable to create thread with 8MiB stack");
    pthread_t thread;
    const bool created = pthread_attr_setstacksize(&attributes, startup_stack_size) == 0 &&
                         pthread_create(&thread, &attributes, run_startup, &startup) == 0;
    pthread_attr_destroy(&attributes);
    if (!created) abort_with("unable to create thread with 8MiB stack");
    pthread_join(thread, nullptr);
    // Rethrown only after the join, so the stored exception is never read while the thread could
    // still be writing it.
    if (startup.error) std::rethrow_exception(startup.error);
}

}  // namespace lumo
