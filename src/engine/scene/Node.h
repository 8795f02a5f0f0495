/// A place in the scene tree: a name, a transform, a rectangle, components and children.
/// Under a Canvas positions are pixels of the 1080 x 1920 screen, from its middle; elsewhere they are field units.
/// Sizes are always pixels.
#pragma once

#include "engine/Math.h"
#include "engine/scene/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
struct Blueprint;
class Data;

class Node final : public Object {
public:
    explicit Node(std::string nodeName = {});
    ~Node() override;
    void Describe(Fields& fields) override;

    std::string name;
    Vec2 at{0}; ///< From the anchor to this node's pivot.
    Vec2 scale{1};
    float rotation = 0;
    bool mirrored = false; ///< Faces left: flipped about the vertical axis before it is turned.
    Vec2 size{0};          ///< Added to the stretched size.
    Vec2 stretch{0};       ///< The share of the parent's size that this node takes on each axis.
    Vec2 anchor{0.5f};     ///< A point of the parent's rectangle, from (0, 0) bottom left to (1, 1) top right.
    Vec2 pivot{0.5f};      ///< The point of the own rectangle that is the node's origin.

    Vec2 Size() const { return parent && stretch != Vec2(0) ? size + stretch * parent->Size() : size; }
    Rect LocalRect() const { return {-pivot * Size(), (1.0f - pivot) * Size()}; }
    Affine LocalTransform() const { return Affine::From(Origin(), rotation, {mirrored ? -scale.x : scale.x, scale.y}); }
    Affine WorldTransform() const;
    /// The origin in the field or on the screen.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    void SetScale(float uniform) { scale = Vec2(uniform); }

    bool IsActiveSelf() const { return activeSelf; }
    /// Whether this node and all above it are switched on, in a live scene.
    bool IsActive() const { return activeInTree; }
    void SetActive(bool active);

    Node* Parent() const { return parent; }
    /// A snapshot, so children may be destroyed or moved while it is walked.
    std::vector<Node*> Children() const;
    const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return children; }
    int ChildCount() const { return int(children.size()); }
    Node& Child(int index) const { return *children.at(index); }
    Node& AddChild(std::string childName);
    /// Keeps `at`, not the position on screen.
    void SetParent(Node& newParent);
    /// Siblings are drawn in order, so the last is on top. An index past the end means the end.
    void SetSiblingIndex(int index);
    /// The nearest node, this one included, below which `path` ("Name" or "Outer/Inner") leads; steps may skip levels.
    Node* Find(std::string_view path);
    /// The names from the top of the scene down, joined by '/'.
    std::string Path() const;
    /// The data it was built from, which its blueprint owns; null for a node that code made.
    const Data* Source() const { return source; }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    template <class T>
    T* GetComponent() const;
    /// On this node or the nearest one above it.
    template <class T>
    T* GetComponentInParents() const;
    /// On this node and all below it, in tree order.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const;
    /// Its Boot has run when this returns.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }

    /// Runs the hooks and empties the handles now; the memory goes at the end of the frame.
    void Destroy();
    void DestroyChildren();

private:
    friend class Blueprints;
    friend class DrawRoot;
    friend class SceneTree;

    Vec2 Origin() const {
        return parent && anchor != parent->pivot ? at + (anchor - parent->pivot) * parent->Size() : at;
    }
    Component& Attach(std::unique_ptr<Component> component);
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    /// Boots what is new in this subtree and activates or deactivates what has changed.
    void Refresh();
    void UpdateActive(std::vector<Component*>& changed);
    void EndLives();
    void Visit(const std::function<void(Node&)>& visit);

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    Blueprint* blueprint = nullptr; ///< What this node was made from, if it is the root of a template or its copy.
    const Data* source = nullptr;   ///< Its data, owned by the blueprint, when it was built from one; for messages.
    bool activeSelf = true;
    bool activeInTree = false;
    bool dying = false;
    bool drawRoot = false;
};

template <class T>
T* Node::GetComponent() const {
    for (const auto& component : components)
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
}

template <class T>
T* Node::GetComponentInParents() const {
    T* match = GetComponent<T>();
    return match || !parent ? match : parent->GetComponentInParents<T>();
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren() const {
    std::vector<T*> matches;
    const_cast<Node*>(this)->Visit([&](Node& node) {
        for (const auto& component : node.components)
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    });
    return matches;
}

} // namespace engine
