/// Components that place their node's active children in every frame.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Settles every layout now, for code that reads positions right after changing a list.
void ForceLayout();

/// Tells the layout above how to treat this node.
class LayoutElement : public Component {
public:
    void Describe(Fields& fields) override;

    float preferredWidth = 0; ///< In a row that expands: what it gets before the rest is shared.
    bool ignore = false;      ///< It keeps its own place.
};

class LayoutGroup : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    /// Lays the children out from the top left in lines of `perLine`.
    void Arrange(const std::vector<Node*>& children, std::size_t perLine) const;
    std::vector<Node*> Arranged() const;

    Vec2 spacing{0};
    Vec2 padding{0};                          ///< On each side.
    Vec2 align{0.5f};                         ///< Of the children within the node, and of each within its line.
    bool fitWidth = false, fitHeight = false; ///< The node takes the size of its contents.
};

class Row : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

private:
    void Layout() override;

    bool expand = false; ///< The children share the node's width.
};

class Column : public LayoutGroup {
private:
    void Layout() override { Arrange(Arranged(), 1); }
};

class Grid : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

private:
    void Layout() override { Arrange(Arranged(), std::size_t(columns)); }

    int columns = 1;
};

} // namespace engine
