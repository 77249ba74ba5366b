#pragma once

#include <functional>

namespace lumo {

inline constexpr std::size_t startup_stack_size = 8u << 20;

// Runs `work` on a new thread named "lumo-startup" with an 8 MiB stack and waits for it to finish;
// an exception it throws is rethrown here. When the thread cannot be created the process aborts with
// "unable to create thread with 8MiB stack".
void run_on_startup_thread(const std::function<void()>& work);

}  // namespace lumo
