/*
 * Logs why a body did not decode, under the type's readable name; the demangled text comes from
 * malloc and is released with std::free, and the raw name serves when demangling fails.
 */
#include "zelk/core/wire/ZelkSerializer.h"

#include "platform/Log.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace zelk {

void ZelkSerializer::LogFailure(const std::type_info& type, const std::exception& error) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    platform::LogError("Failed to ZelkSerializer Deserialize {} error: ${}", name ? name.get() : type.name(),
                       error.what());
}

} // namespace zelk
