/*
 * Scrolls an image a little each frame, and switches a list of objects on one by one.
 */
#include "game/ui/Decorations.h"

namespace game {
namespace {
constexpr float SECONDS_BETWEEN_OBJECTS = 0.04f;
}

void LoopImage::Describe(Fields& fields) {
    fields.Required(NAMED(image));
    fields.Free().Required(NAMED(speed));
    fields.Optional(NAMED(moveX, moveY));
}

void LoopImage::Tick() {
    // With speed 5 the offset grows by half a tile a second on each chosen axis.
    image->offset += Vec2(moveX, moveY) * (Time().delta * speed / 10);
}

void TweenScaleObjects::OnActivated() {
    tween::KillAll(*this);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        objects[i]->SetActive(false);
        // Object 0 has no delay and object 5 comes 0.2 s later.
        AfterRealtime(float(i) * SECONDS_BETWEEN_OBJECTS, [this, i] { objects[i]->SetActive(true); });
    }
}

} // namespace game
