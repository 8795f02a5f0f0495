/*
 * Draws one frame at a time: the field through a painter in field units, then the canvases above
 * it through one in screen pixels. Canvases and sorting groups enter a roster when they boot, and
 * the active ones are taken from it and sorted anew for each frame. A walk down a root's subtree
 * stops at any nested root, since that one has its own place in a roster and would otherwise be
 * drawn twice.
 */
#include "engine/graphics/Renderer.h"

#include "engine/assets/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Painter.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {
namespace {

/// Of the window around the screen.
constexpr std::uint32_t BORDER_COLOR = 0x171128;
/// Seconds between two sweeps for textures that nothing draws any more.
constexpr double SWEEP_INTERVAL = 20;

/// The components of one class that exist, in the order of their creation.
template <class T>
class Roster {
public:
    void Add(T& member) {
        // Handles of dead members are swept out only when the vector is about to grow, so turnover
        // does not enlarge it without end.
        if (members.size() == members.capacity()) std::erase(members, nullptr);
        members.emplace_back(member);
    }

    std::vector<T*> Active() const {
        std::vector<T*> active;
        for (T* member : members)
            if (member && member->IsActive()) active.push_back(member);
        return active;
    }

private:
    std::vector<Handle<T>> members;
};

struct NextSweep {
    double time = 0;
};

// The painter is a copy: an alpha set by a component reaches the later components and the
// children, but no sibling branch.
void DrawTree(const Node& node, Painter painter) {
    for (const auto& component : node.Components())
        if (component->enabled) component->Draw(painter);
    if (painter.alpha <= 0) return;
    for (const auto& child : node.OwnedChildren())
        if (child->IsActive() && !DrawRoot::IsOn(*child)) DrawTree(*child, painter.Within(child->LocalTransform()));
}

void DrawField(const Painter& painter) {
    struct Placed {
        const SortingGroup* group;
        Affine transform;
    };
    std::vector<Placed> placed;
    for (const SortingGroup* group : AppLocal<Roster<SortingGroup>>().Active())
        placed.push_back({group, group->GetNode().WorldTransform()});
    // With y up, a group at y = 5 comes before one at y = 2 of the same layer, and so lies behind
    // it. Ties keep their order from frame to frame.
    std::ranges::stable_sort(placed, {},
                             [](const Placed& p) { return std::pair(p.group->layer, -p.transform.origin.y); });
    for (const auto& [group, transform] : placed) DrawTree(group->GetNode(), painter.Within(transform));
}

} // namespace

void Canvas::Describe(Fields& fields) {
    fields.Free().Optional(NAMED(order));
}

void Canvas::Boot() {
    DrawRoot::Boot();
    if (GetNode().Size() == Vec2(0)) GetNode().size = SCREEN_SIZE;
    AppLocal<Roster<Canvas>>().Add(*this);
}

std::vector<Canvas*> Canvas::Active() {
    std::vector<Canvas*> canvases = AppLocal<Roster<Canvas>>().Active();
    std::ranges::stable_sort(canvases, {}, &Canvas::order);
    return canvases;
}

void SortingGroup::Describe(Fields& fields) {
    fields.Free().Optional(NAMED(layer));
}

void SortingGroup::Boot() {
    DrawRoot::Boot();
    AppLocal<Roster<SortingGroup>>().Add(*this);
}

void DrawFrame(platform::Display& display) {
    display.BeginFrame(BORDER_COLOR);
    DrawField(Painter(display, ScreenToWindow() * FieldToScreen(), PIXELS_PER_UNIT, Viewport()));
    const Painter screen(display, ScreenToWindow(), 1, Viewport());
    for (const Canvas* canvas : Canvas::Active())
        DrawTree(canvas->GetNode(), screen.Within(canvas->GetNode().WorldTransform()));
    display.EndFrame();

    // After EndFrame, so that no texture goes while the frame is being drawn. Unscaled time keeps
    // the sweeps coming when the game's time is slowed.
    if (double& due = AppLocal<NextSweep>().time; Time().unscaledNow >= due) {
        Sprite::DropUnusedRasters();
        due = Time().unscaledNow + SWEEP_INTERVAL;
    }
}

} // namespace engine
