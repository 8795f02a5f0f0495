/// State that lives "for the process", owned by the running App. Main thread only.
#pragma once

#include "platform/Log.h"
#include "platform/Services.h"

#include <cstddef>
#include <vector>

namespace engine {

using platform::LogError;
using platform::LogInfo;
using platform::LogWarning;

/// The services that the running App was given.
const platform::Services& Platform();

namespace detail {
inline constinit std::vector<void*> appLocals;
std::size_t NewAppLocalIndex();
void AddAppLocal(std::size_t index, void* object, void (*destroy)(void*));
} // namespace detail

/// The App's one T, made on first use and destroyed with the App. Use it wherever a static variable would go.
template <class T>
T& AppLocal() {
    static const std::size_t index = detail::NewAppLocalIndex();
    if (index >= detail::appLocals.size() || !detail::appLocals[index])
        detail::AddAppLocal(index, new T(), [](void* object) { delete static_cast<T*>(object); });
    return *static_cast<T*>(detail::appLocals[index]);
}

} // namespace engine
