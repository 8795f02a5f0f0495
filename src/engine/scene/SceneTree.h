/// The live nodes: the current scene, the persistent objects and the pool.
#pragma once

#include "engine/scene/Component.h"

#include <unordered_map>

namespace engine {

class SceneTree {
public:
    SceneTree();

    /// Reads data/scenes/<name>.yaml now. The scene replaces the current one at the start of a later frame:
    /// the next, or with `holdActivation` the one after AllowActivation.
    void Load(const std::string& name, bool holdActivation = false);
    void AllowActivation() { activationHeld = false; }
    bool IsLoading() const { return loading != nullptr; }
    /// Loads and activates at once; for the first scene, outside a frame.
    void LoadNow(const std::string& name);
    const std::string& CurrentName() const { return currentName; }

    /// The parent of the current scene's nodes.
    Node& SceneRoot() { return *scene; }
    /// The parent of the nodes that survive scene loads.
    Node& PersistentRoot() { return *persistent; }
    /// Above both.
    Node& Root() { return root; }

    /// The first active T in tree order, persistent objects first.
    template <class T>
    T* FindComponent() const {
        for (T* component : root.GetComponentsInChildren<T>())
            if (component->IsActive()) return component;
        return nullptr;
    }
    std::vector<Handle<Component>> ActiveComponents() const;

    /// With the scene's name, after its Boot and OnActivated hooks and before its Start hooks.
    Signal<const std::string&> onSceneLoaded;

    Node& Copy(const Node& original, Node& parent, const Vec2* position, bool pooled);
    void Despawn(Node& copy);

    void ActivateLoadedScene();
    void Bury(std::unique_ptr<Node> node) { destroyed.push_back(std::move(node)); }
    void FreeDestroyed();
    void DestroyAll();

private:
    Node* TakeFromPool(Blueprint& blueprint);

    Node root;
    Node* persistent;
    Node* pooled;
    Node* scene;
    std::string currentName;

    Blueprint* loading = nullptr;
    std::string loadingName;
    bool activationHeld = false;

    std::unordered_map<Blueprint*, std::vector<Handle<Node>>> idleCopies;
    std::vector<Handle<Node>> returnedThisFrame;
    std::vector<std::unique_ptr<Node>> destroyed;
};

inline SceneTree& Scenes() {
    return AppLocal<SceneTree>();
}

} // namespace engine
