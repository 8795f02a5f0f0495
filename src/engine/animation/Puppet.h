/// A Skeleton that a component plays animations on, with the names that its code plays written in its type:
///
///     Puppet<"off", "on", "countertime"> buttonSkeletonGraphic;
///     buttonSkeletonGraphic.Play<"on">(0, false);
///
/// Binding it fails the load unless the rig has each of them, and playing a name that the type does not list does not
/// compile. A name that comes from data is checked in Describe with Require and played with PlayNamed.
#pragma once

#include "engine/animation/Skeleton.h"

#include <algorithm>
#include <array>

namespace engine {

/// The name of an animation, as a template argument.
template <std::size_t N>
struct AnimationName {
    consteval AnimationName(const char (&text)[N]) { std::copy_n(text, N, name); }
    constexpr std::string_view View() const { return {name, N - 1}; }

    char name[N];
};

template <AnimationName... names>
class Puppet {
public:
    Puppet() = default;
    Puppet(Skeleton* target) : skeleton(target) {}

    Skeleton* Get() const { return skeleton.Get(); }
    operator Skeleton*() const { return skeleton.Get(); }
    Skeleton& operator*() const { return *skeleton; }
    Skeleton* operator->() const { return skeleton.operator->(); }

    /// Whether the type lists that name, for a class that plays through its puppet.
    template <AnimationName name>
    static constexpr bool LISTS = ((name.View() == names.View()) || ...);

    template <AnimationName name>
    requires LISTS<name> TrackEntry& Play(int track, bool loop) const {
        return skeleton->SetAnimation(track, name.View(), loop);
    }

    /// For a name read from data: fails the load unless the rig has it.
    void Require(const Fields& fields, std::string_view name) const { skeleton->RequireAnimation(fields, name); }
    /// Plays a name from data, which Describe has passed to Require.
    TrackEntry& PlayNamed(int track, std::string_view name, bool loop) const {
        return skeleton->SetAnimation(track, name, loop);
    }

    /// For Fields, which binds the handle and then checks it.
    Handle<Skeleton>& BoundHandle() { return skeleton; }
    void CheckBound(const Fields& fields) const {
        if (skeleton) (skeleton->RequireAnimation(fields, names.View()), ...);
    }

private:
    Handle<Skeleton> skeleton;
};

} // namespace engine
