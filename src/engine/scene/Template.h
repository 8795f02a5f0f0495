/// Templates, their copies and the object pool.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Data;

namespace detail {
Node& LoadPrototype(std::string_view name);
Node& LoadPrototype(const Data& reference);
Node& Copy(const Node& original, Node& parent, const Vec2* position, bool pooled);
[[noreturn]] void ThrowNotATemplateOf(const std::type_info& type, std::string_view name);
void AddNamedTemplate(std::string_view name, void (*load)(std::string_view));

inline const Node& NodeOf(const Node& node) {
    return node;
}
inline const Node& NodeOf(const Component& component) {
    return component.GetNode();
}

/// The node itself, or its component of that class.
template <class T>
T* PartOf(Node& node) {
    if constexpr (std::same_as<T, Node>)
        return &node;
    else
        return node.GetComponent<T>();
}
} // namespace detail

/// A template whose root is, or carries, a T. It points at the prototype: a copy with its fields set that is in
/// no scene and gets no hook, so it can be read and asked to spawn.
template <class T>
class Template {
public:
    Template() = default;
    Template(T* ofPrototype) : prototype(ofPrototype) {}
    template <class U>
    requires std::convertible_to<U*, T*> Template(const Template<U>& other) : prototype(other.Get()) {}

    /// By its name under data/templates/, for code that no data file wires.
    static Template Load(std::string_view name) {
        T* found = detail::PartOf<T>(detail::LoadPrototype(name));
        if (!found) detail::ThrowNotATemplateOf(typeid(T), name);
        return found;
    }

    T* Get() const { return prototype; }
    operator T*() const { return prototype; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!prototype) detail::ThrowEmptyHandle(typeid(Template));
        return prototype;
    }

private:
    T* prototype = nullptr;
};

/// A template that code makes by name, for a copy that no data file wires, declared at namespace scope:
///
///     const NamedTemplate<TestAd> INTERSTITIAL_AD("standins/interstitial_ad");
///
/// Each is loaded at start by LoadNamedTemplates, so that a missing or broken file stops the start rather than the
/// game at the first moment that code makes a copy.
template <class T>
class NamedTemplate {
public:
    explicit NamedTemplate(const char* templateName) : name(templateName) {
        detail::AddNamedTemplate(name, [](std::string_view named) { Template<T>::Load(named); });
    }

    Template<T> Get() const { return Template<T>::Load(name); }

private:
    std::string_view name;
};

/// Loads every NamedTemplate of the program.
void LoadNamedTemplates();

/// A new copy of a template, as the last child of `parent`. Its Boot and OnActivated have run when this returns.
template <class T>
T& Instantiate(const T& prototype, Node& parent) {
    return *detail::PartOf<T>(detail::Copy(detail::NodeOf(prototype), parent, nullptr, false));
}

template <class T>
T& Instantiate(const T& prototype, Node& parent, Vec2 position) {
    return *detail::PartOf<T>(detail::Copy(detail::NodeOf(prototype), parent, &position, false));
}

/// Copies that are used again instead of destroyed. The pool is emptied with each scene.
namespace pool {

/// As Instantiate, but a returned copy may serve: its root is placed as the template's, its fields are as it left them.
template <class T>
T& Spawn(const T& prototype, Node& parent) {
    return *detail::PartOf<T>(detail::Copy(detail::NodeOf(prototype), parent, nullptr, true));
}

template <class T>
T& Spawn(const T& prototype, Node& parent, Vec2 position) {
    return *detail::PartOf<T>(detail::Copy(detail::NodeOf(prototype), parent, &position, true));
}

/// Deactivates the copy and ends its life; it keeps its place in the field and is not spawned again in this frame.
/// Returning a copy twice does nothing.
void Despawn(Node& copy);

} // namespace pool

} // namespace engine
