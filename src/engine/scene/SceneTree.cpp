/*
 * Holds the live tree in three branches under one root: persistent nodes, the switched-off pool
 * and the current scene. Copies are built from a blueprint or taken from the pool, placed, and
 * only then refreshed. Despawned copies and destroyed nodes wait for FreeDestroyed, which makes
 * the former reusable and frees the latter.
 */
#include "engine/scene/SceneTree.h"

#include "engine/assets/Blueprints.h"
#include "engine/scene/Template.h"

#include <stdexcept>

namespace engine {

SceneTree::SceneTree() {
    // The root has no parent to inherit the flag from, and without it nothing below could become
    // active.
    root.activeInTree = true;
    persistent = &root.AddChild("");
    pooled = &root.AddChild("");
    pooled->SetActive(false);
    scene = &root.AddChild("");
}

void SceneTree::Load(const std::string& name, bool holdActivation) {
    loading = &AppLocal<Blueprints>().Scene(name);
    loadingName = name;
    activationHeld = holdActivation;
}

void SceneTree::LoadNow(const std::string& name) {
    Load(name);
    ActivateLoadedScene();
}

void SceneTree::ActivateLoadedScene() {
    if (!loading || activationHeld) return;
    // Built before the old scene goes, so an exception here leaves that one standing.
    std::unique_ptr<Node> next = Blueprints::Build(*std::exchange(loading, nullptr));
    scene->Destroy();
    pooled->DestroyChildren();
    // These lists refer to the pooled copies just destroyed.
    idleCopies.clear();

    currentName = loadingName;
    scene = &root.Adopt(std::move(next));
    scene->Refresh();
    onSceneLoaded.Emit(currentName);
}

std::vector<Handle<Component>> SceneTree::ActiveComponents() const {
    std::vector<Handle<Component>> active;
    for (Component* component : root.GetComponentsInChildren<Component>())
        if (component->IsActive()) active.emplace_back(component);
    return active;
}

Node& SceneTree::Copy(const Node& original, Node& parent, const Vec2* position, bool fromPool) {
    if (!original.blueprint) throw std::logic_error(original.Path() + " is not the root of a template");
    Node* copy = fromPool ? TakeFromPool(*original.blueprint) : nullptr;
    copy = &parent.Adopt(copy ? copy->Detach() : Blueprints::Build(*original.blueprint));
    // Set before Refresh, so that Boot and OnActivated already see the final place.
    if (position) copy->SetPosition(*position);
    copy->Refresh();
    return *copy;
}

Node* SceneTree::TakeFromPool(Blueprint& blueprint) {
    for (auto& idle = idleCopies[&blueprint]; !idle.empty();) {
        Node* copy = idle.back();
        idle.pop_back();
        // The handle is empty if the copy was destroyed while it lay in the pool.
        if (!copy) continue;
        const Node& prototype = *blueprint.prototype;
        copy->at = prototype.at;
        copy->scale = prototype.scale;
        copy->rotation = prototype.rotation;
        copy->mirrored = prototype.mirrored;
        // Set directly, because the copy still hangs under the pool; Copy refreshes it once it has
        // moved.
        copy->activeSelf = true;
        // The second rise of the number: a life begun at 0 ended at 1 on despawning, and the new
        // one is 2, so old references stay empty.
        copy->EndLives();
        return copy;
    }
    return nullptr;
}

void SceneTree::Despawn(Node& copy) {
    if (!copy.blueprint) throw std::logic_error(copy.Path() + " is not the root of a template's copy");
    copy.SetActive(false);
    // The hooks just run may have destroyed or despawned the copy themselves.
    if (copy.dying || copy.parent == pooled) return;
    // Read before the move, since `at` is relative to the parent; SetPosition restores the same
    // place under the pool.
    const Vec2 position = copy.Position();
    pooled->Adopt(copy.Detach());
    copy.SetPosition(position);
    copy.EndLives();
    // Not yet offered for reuse, so a copy does not start another life in the frame in which it
    // was returned.
    returnedThisFrame.emplace_back(copy);
}

void SceneTree::FreeDestroyed() {
    for (Node* copy : returnedThisFrame)
        if (copy) idleCopies[copy->blueprint].emplace_back(copy);
    returnedThisFrame.clear();
    destroyed.clear();
}

void SceneTree::DestroyAll() {
    scene->Destroy();
    pooled->DestroyChildren();
    persistent->Destroy();
    FreeDestroyed();
}

Node& detail::Copy(const Node& original, Node& parent, const Vec2* position, bool pooled) {
    return Scenes().Copy(original, parent, position, pooled);
}

void pool::Despawn(Node& copy) {
    Scenes().Despawn(copy);
}

} // namespace engine
