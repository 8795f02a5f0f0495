/*
 * Keeps the scene tree: transforms, ownership of children and the activation of components. A
 * change of structure or of an active flag ends in Refresh, which settles the flags of the
 * subtree, boots new components and then lets each follow its node. Destroy runs the same path
 * with the subtree marked as dying, then empties the handles and hands the node to the scene tree.
 */
#include "engine/scene/Node.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneTree.h"

#include <algorithm>

namespace engine {

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}
Node::~Node() = default;

void Node::Describe(Fields& fields) {
    fields.Optional(NAMED(name, mirrored));
    fields.Within(-LAYOUT_REACH, LAYOUT_REACH).Optional(NAMED(at, size));
    fields.Free().Optional(NAMED(rotation));
    fields.Within(0, LARGEST_FACTOR).Optional(NAMED(stretch));
    fields.Within(-LARGEST_FACTOR, LARGEST_FACTOR).Optional(NAMED(anchor, pivot));
    fields.Above(0, LARGEST_FACTOR).Optional(NAMED(scale));
    fields.Optional("active", activeSelf);
    fields.Action("SetActive", &Node::SetActive);
}

Affine Node::WorldTransform() const {
    return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec2 Node::Position() const {
    // Carries one point up through the parents, which gives the origin of WorldTransform without
    // multiplying whole transforms.
    Vec2 position = Origin();
    for (const Node* above = parent; above; above = above->parent) position = above->LocalTransform() * position;
    return position;
}

void Node::SetPosition(Vec2 position) {
    // With `at` at zero, Origin is the anchor's offset alone. If that is (100, 0) and the target
    // is (130, 0) in the parent's space, `at` becomes (30, 0).
    at = Vec2(0);
    at = (parent ? parent->WorldTransform().Inverse() * position : position) - Origin();
}

void Node::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active && !dying) Refresh();
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.push_back(child.get());
    return snapshot;
}

Node& Node::AddChild(std::string childName) {
    Node& child = Adopt(std::make_unique<Node>(std::move(childName)));
    child.Refresh();
    return child;
}

void Node::SetParent(Node& newParent) {
    if (!dying && parent != &newParent) newParent.Adopt(Detach()).Refresh();
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    Node& owner = *parent;
    std::unique_ptr<Node> self = Detach();
    // Detach cleared the parent. Nothing needs a Refresh, since the node stays under the same
    // owner.
    parent = &owner;
    // The index counts without this node: moving A to 2 in A, B, C inserts it behind B and C, and
    // 99 is clamped to the same place.
    owner.children.insert(owner.children.begin() + std::clamp(index, 0, owner.ChildCount()), std::move(self));
}

Node* Node::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // Breadth first, so nearer nodes are tried before deeper ones. When the rest of the path fails
    // below one match, the search goes on to the next.
    std::vector<Node*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        if (node->name == first) {
            if (slash == path.npos) return node;
            if (Node* inner = node->Find(path.substr(slash + 1))) return inner;
        }
        for (const auto& child : node->children) queue.push_back(child.get());
    }
    return nullptr;
}

std::string Node::Path() const {
    // A nameless parent ends the path, without a leading slash.
    return parent && !parent->name.empty() ? parent->Path() + "/" + name : name;
}

void Node::Destroy() {
    if (dying) return;
    // Marks the whole subtree before any hook runs, so a hook that calls SetActive, SetParent or
    // Destroy on one of these nodes changes nothing.
    Visit([](Node& node) { node.dying = true; });
    Refresh();
    // Clearing `booted` lets OnDestroyed run once, and not for a component that was never booted.
    // Handles still work in these hooks.
    for (Component* component : GetComponentsInChildren<Component>())
        if (std::exchange(component->booted, false)) component->OnDestroyed();
    // The second walk also catches children that the hooks have added meanwhile.
    Visit([](Node& node) {
        node.dying = true;
        node.EmptyHandles();
        for (const auto& component : node.components) component->EmptyHandles();
    });
    if (parent) Scenes().Bury(Detach());
}

void Node::DestroyChildren() {
    for (Node* child : Children()) child->Destroy();
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    // Boot runs inside Refresh and may ask for the node, so the link comes first.
    component->node = this;
    Component& added = *components.emplace_back(std::move(component));
    Refresh();
    return added;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->parent = this;
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    // Needs a parent. The caller must keep the result, because dropping it deletes this node.
    auto& siblings = std::exchange(parent, nullptr)->children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::Refresh() {
    // The flags settle first and the hooks run afterwards, each checking again, so a hook may change the tree freely.
    std::vector<Component*> changed;
    UpdateActive(changed);
    // `booted` is set before the call, so a Refresh from within Boot does not boot twice. Every
    // Boot in the list comes before the first activation.
    for (Component* component : changed)
        if (!component->node->dying && !std::exchange(component->booted, true)) component->Boot();
    for (Component* component : changed) component->FollowNode();
}

void Node::UpdateActive(std::vector<Component*>& changed) {
    // The parent's flag must be settled already, hence parents before children. A node without a
    // parent comes out inactive.
    activeInTree = activeSelf && !dying && parent && parent->activeInTree;
    for (const auto& component : components)
        if (!component->booted || component->active != activeInTree) changed.push_back(component.get());
    for (const auto& child : children) child->UpdateActive(changed);
}

void Node::EndLives() {
    EndLife();
    for (const auto& component : components) component->EndLife();
    for (const auto& child : children) child->EndLives();
}

// Walks the live child lists, so the visitor must not add or remove children.
void Node::Visit(const std::function<void(Node&)>& visit) {
    visit(*this);
    for (const auto& child : children) child->Visit(visit);
}

} // namespace engine
