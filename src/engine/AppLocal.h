/// State that lives "for the process", owned by the running App. Main thread only.
#pragma once

#include "platform/Log.h"
#include "platform/Services.h"

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace engine {

using platform::LogError;
using platform::LogInfo;
using platform::LogWarning;

/// The services that the running App was given.
const platform::Services& Platform();

namespace detail {
inline constinit std::vector<void*> appLocals;
/// The thread that made the running App; none while no App runs.
inline std::atomic<std::thread::id> appThread;
/// Ends the process: state of the App was reached from another thread, which races with the App's own.
[[noreturn]] void OffTheAppThread();
std::size_t NewAppLocalIndex();
void AddAppLocal(std::size_t index, void* object, void (*destroy)(void*));
} // namespace detail

/// The App's one T, made on first use and destroyed with the App. Use it wherever a static variable would go.
/// Only the App's thread may reach it, in every build.
template <class T>
T& AppLocal() {
    if (const std::thread::id owner = detail::appThread.load(std::memory_order_relaxed);
        owner != std::thread::id() && owner != std::this_thread::get_id()) [[unlikely]]
        detail::OffTheAppThread();
    static const std::size_t index = detail::NewAppLocalIndex();
    if (index >= detail::appLocals.size() || !detail::appLocals[index])
        detail::AddAppLocal(index, new T(), [](void* object) { delete static_cast<T*>(object); });
    return *static_cast<T*>(detail::appLocals[index]);
}

} // namespace engine
