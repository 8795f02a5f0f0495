/// The bases of the controllers. One that overrides Boot runs the base's first.
#pragma once

#include "game/core/GameComponent.h"

namespace game {

/// Lives for one load of its scene. The last one created is the instance.
template <class T>
class Singleton : public GameComponent {
public:
    /// The registered instance, else the first one in the scene, else a new and empty one.
    static T* Instance() {
        Handle<T>& instance = AppLocal<Handle<T>>();
        if (!instance) instance = Scenes().FindComponent<T>();
        if (!instance) instance = Scenes().SceneRoot().AddChild(TypeName(typeid(T))).template AddComponent<T>();
        return instance;
    }
    static T* Registered() { return AppLocal<Handle<T>>(); }

    void Boot() override { AppLocal<Handle<T>>() = static_cast<T*>(this); }
};

/// Survives scene loads. The first one created is the instance, and later copies destroy themselves.
template <class T>
class SingletonPersistent : public GameComponent {
public:
    /// Null before the first scene.
    static T* Instance() { return AppLocal<Handle<T>>(); }
    static T* Registered() { return Instance(); }

    void Boot() override {
        if (Instance()) return GetNode().Destroy();
        AppLocal<Handle<T>>() = static_cast<T*>(this);
        GetNode().SetParent(Scenes().PersistentRoot());
    }
};

} // namespace game
