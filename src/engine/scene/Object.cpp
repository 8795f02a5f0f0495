/*
 * Gives each object a slot and the slot's current generation, which handles compare to learn
 * whether their object still exists. Destroying raises the slot's number but not the object's own,
 * and a freed slot goes to a later object.
 */
#include "engine/scene/Object.h"

#include <cxxabi.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constinit std::vector<std::uint32_t> freeSlots;

std::string Demangle(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

} // namespace

std::string TypeName(const std::type_info& type) {
    const std::string name = Demangle(type);
    // Looks for the colon before any '<', so engine::Handle<engine::Node> gives
    // Handle<engine::Node>. Without a colon, npos + 1 is 0 and the whole name stays.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

void detail::ThrowEmptyHandle(const std::type_info& handle) {
    throw std::logic_error("used an empty " + Demangle(handle));
}

Object::Object() {
    if (freeSlots.empty()) {
        slot = std::uint32_t(detail::slots.size());
        detail::slots.push_back({1, 0});
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
    generation = detail::slots[slot].generation;
}

Object::~Object() {
    EmptyHandles();
    freeSlots.push_back(slot);
}

void Object::EmptyHandles() {
    // Runs at Destroy and again in the destructor; the check lets only the first raise the number.
    if (!IsDestroyed()) ++detail::slots[slot].generation;
}

} // namespace engine
