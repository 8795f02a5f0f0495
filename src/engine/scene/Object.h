/// The base of nodes, components and assets, and the checked references to them. Main thread only.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class Fields;

/// A class's name without its namespace.
std::string TypeName(const std::type_info& type);

namespace detail {
struct Slot {
    std::uint32_t generation; ///< Rises when the object is destroyed; never 0.
    std::uint32_t life;       ///< Rises when the object goes back to the pool and when it comes out again.
};
inline constinit std::vector<Slot> slots;
[[noreturn]] void ThrowEmptyHandle(const std::type_info& handle);
} // namespace detail

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Names the fields that data files set and the actions that they may wire. See Fields.
    virtual void Describe(Fields&) {}

    /// A destroyed object's memory stays until the end of the frame, so running code may still ask.
    bool IsDestroyed() const { return detail::slots[slot].generation != generation; }

private:
    template <class>
    friend class Handle;
    template <class>
    friend class Life;
    friend class Node;

    void EmptyHandles();
    void EndLife() { ++detail::slots[slot].life; }

    std::uint32_t slot;
    std::uint32_t generation;
};

/// A pointer that is empty from the moment its object is destroyed. Going through an empty one throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : object(target) {
        if (const Object* base = target) {
            slot = base->slot;
            generation = base->generation;
        }
    }
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return object && detail::slots[slot].generation == generation ? object : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) detail::ThrowEmptyHandle(typeid(Handle));
        return target;
    }

private:
    template <class>
    friend class Life;

    T* object = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// A handle to one life of a pooled object: it is also empty once the object has gone back to the pool,
/// and stays so when the object is spawned again. Hold one to anything pooled that is not your own child.
template <class T>
class Life {
public:
    Life() = default;
    Life(T* target) : handle(target), life(target ? detail::slots[handle.slot].life : 0) {}
    Life(T& target) : Life(&target) {}

    T* Get() const { return handle && detail::slots[handle.slot].life == life ? handle.object : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) detail::ThrowEmptyHandle(typeid(Life));
        return target;
    }

private:
    Handle<T> handle;
    std::uint32_t life = 0;
};

using Callback = std::function<void()>;

/// Wraps a callback so that it does nothing once the present life of `owner` is over.
template <class Function>
auto Guard(const Object* owner, Function function) {
    return [life = Life<const Object>(owner), function = std::move(function)](auto&&... arguments) mutable {
        if (life) function(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace engine
