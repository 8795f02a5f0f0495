#include "engine/ui/ScrollView.h"

#include "engine/assets/Fields.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
constexpr float PIXELS_PER_NOTCH = 140;
/// The share of a fling's speed that is left after a second.
constexpr float FLING_DECAY = 0.03f;
} // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Required(NAMED(content));
    fields.Optional(NAMED(horizontal, vertical));
    fields.Check(content && content->Parent() == &GetNode(), "content", "must be a child of the view");
}

void ScrollView::ScrollTo(Vec2 at) {
    velocity = Vec2(0);
    Shift(at - content->at);
}

void ScrollView::Grab() {
    grabbed = true;
    velocity = Vec2(0);
}

void ScrollView::Drag(Vec2 screenStep) {
    const Vec2 step = GetNode().WorldTransform().Inverse().Direction(screenStep);
    draggedThisFrame += step;
    Shift(step);
}

void ScrollView::Wheel(float notches) {
    ScrollTo(content->at + (vertical ? Vec2(0, -notches) : Vec2(notches, 0)) * PIXELS_PER_NOTCH);
}

void ScrollView::Tick() {
    const float seconds = Time().unscaledDelta;
    const Vec2 dragged = std::exchange(draggedThisFrame, Vec2(0));
    if (!grabbed) {
        Shift(velocity * seconds);
        velocity = glm::length(velocity) < 1 ? Vec2(0) : velocity * std::pow(FLING_DECAY, seconds);
    } else if (seconds > 0) {
        velocity = Lerp(velocity, dragged / seconds, 0.4f);
    }
}

void ScrollView::Shift(Vec2 step) {
    const Rect view = GetNode().LocalRect(), own = content->LocalRect();
    const Vec2 origin = content->LocalTransform().origin;
    const Vec2 least = view.max - own.max - origin, most = view.min - own.min - origin;
    if (horizontal) content->at.x += std::min(std::max(step.x, least.x), most.x);
    if (vertical) content->at.y += std::max(std::min(step.y, most.y), least.y);
}

} // namespace engine
