/// What is drawn in which order: the field's sorting groups, then the canvases, each of them in tree order.
#pragma once

#include "engine/scene/Component.h"
#include "platform/Display.h"

namespace engine {

/// Makes its node's subtree a unit of drawing of its own, apart from any that it lies in.
class DrawRoot : public Component {
public:
    void Boot() override { GetNode().drawRoot = true; }
    static bool IsOn(const Node& node) { return node.drawRoot; }
};

/// A layer of the interface. At the top of a scene it has the screen's size. Higher orders are on top.
class Canvas : public DrawRoot {
public:
    void Describe(Fields& fields) override;
    void Boot() override;

    /// The active canvases, from the bottom one up.
    static std::vector<Canvas*> Active();

    int order = 0;
};

/// A thing in the field. Higher layers are on top, and within a layer what stands lower on the screen.
class SortingGroup : public DrawRoot {
public:
    void Describe(Fields& fields) override;
    void Boot() override;

    int layer = 0;
};

/// The clock of an effect or a figure: as `chosen`, else scaled time in the field and unscaled time under a Canvas.
inline bool UsesScaledTime(const Node& node, std::optional<bool> chosen) {
    return chosen ? *chosen : !node.GetComponentInParents<Canvas>();
}

void DrawFrame(platform::Display& display);

} // namespace engine
