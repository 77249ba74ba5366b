/*
 * Tests that run_on_startup_thread runs its work on a separate thread named "lumo-startup" with at
 * least startup_stack_size of stack, and rethrows in the caller an exception thrown by that work.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <stdexcept>
#include <thread>

#include "lumo/startup.hpp"

namespace {

TEST(StartupThread, RunsTheWorkOnANamedThreadWithAnEightMebibyteStack) {
    std::thread::id ran_on;
    char name[32] = {};
    std::size_t stack_size = 0;
    lumo::run_on_startup_thread([&] {
        ran_on = std::this_thread::get_id();
        pthread_getname_np(pthread_self(), name, sizeof name);
        pthread_attr_t attributes;
        pthread_getattr_np(pthread_self(), &attributes);
        pthread_attr_getstacksize(&attributes, &stack_size);
        pthread_attr_destroy(&attributes);
    });
    EXPECT_NE(ran_on, std::this_thread::get_id());
    EXPECT_STREQ(name, "lumo-startup");
    // Checked as a lower bound because the reported stack size can be larger than the size
    // requested.
    EXPECT_GE(stack_size, lumo::startup_stack_size);
}

// The exception thrown on the startup thread must reach this thread with its type intact.
TEST(StartupThread, HandsBackAnException) {
    EXPECT_THROW(lumo::run_on_startup_thread([] { throw std::runtime_error("context failed"); }),
                 std::runtime_error);
}

}  // namespace
