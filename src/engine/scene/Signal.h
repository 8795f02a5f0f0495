/// A list of listeners, as a value. They run in order from a snapshot, so they may connect, disconnect, clear or
/// destroy meanwhile, and a copy keeps the listeners it had. A listener whose owner is destroyed is skipped.
#pragma once

#include "engine/scene/Object.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace engine {

template <class... Args>
class Signal {
public:
    using Function = std::function<void(Args...)>;

    /// A listener that nothing but Clear removes; it must capture only what outlives the signal.
    void Connect(Function function) { Add({nullptr, false, {}, std::move(function)}); }
    void Connect(const Object* owner, Function function) { Add({owner, true, {}, std::move(function)}); }
    template <class Owner, class Base, class... Parameters>
    void Connect(Owner* owner, void (Base::*method)(Parameters...)) {
        Add({owner, true, KeyOf(method), [owner, method](Args... arguments) { (owner->*method)(arguments...); }});
    }

    /// Removes every listener of `owner`.
    void Disconnect(const Object* owner) {
        RemoveIf([&](const Listener& listener) { return listener.owned && listener.owner == owner; });
    }
    template <class Base, class... Parameters>
    void Disconnect(const Object* owner, void (Base::*method)(Parameters...)) {
        RemoveIf([&](const Listener& listener) { return listener.Is(owner, KeyOf(method)); });
    }
    void Clear() { listeners.reset(); }

    template <class Base, class... Parameters>
    bool Contains(const Object* owner, void (Base::*method)(Parameters...)) const {
        return Any([&](const Listener& listener) { return listener.Is(owner, KeyOf(method)); });
    }
    bool IsEmpty() const { return !Any(&Listener::IsAlive); }

    void Emit(Args... arguments) const {
        if (const std::shared_ptr<const List> snapshot = listeners)
            for (const Listener& listener : *snapshot)
                if (listener.IsAlive()) listener.function(arguments...);
    }

private:
    /// The bytes of a pointer to a member function, which tell one method of an owner from another.
    using MethodKey = std::array<void*, 2>;

    struct Listener {
        Handle<const Object> owner;
        bool owned;
        MethodKey method;
        Function function;

        bool IsAlive() const { return !owned || owner; }
        bool Is(const Object* object, const MethodKey& key) const { return owner == object && method == key; }
    };
    using List = std::vector<Listener>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(&key, &method, sizeof method);
        return key;
    }

    template <class Predicate>
    bool Any(Predicate predicate) const {
        return listeners && std::ranges::any_of(*listeners, predicate);
    }

    /// The list, unshared first if a copy or a running Emit still reads it.
    List& Writable() {
        if (listeners.use_count() != 1)
            listeners = listeners ? std::make_shared<List>(*listeners) : std::make_shared<List>();
        return *listeners;
    }

    void Add(Listener listener) {
        List& list = Writable();
        if (list.size() == list.capacity()) std::erase_if(list, [](const Listener& l) { return !l.IsAlive(); });
        list.push_back(std::move(listener));
    }

    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        if (listeners) std::erase_if(Writable(), predicate);
    }

    std::shared_ptr<List> listeners;
};

} // namespace engine
