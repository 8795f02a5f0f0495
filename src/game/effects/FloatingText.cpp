/*
 * Plays a rise and a punch of equal length whenever the node is activated, then returns the node
 * to the pool.
 */
#include "game/effects/FloatingText.h"

#include "engine/graphics/Camera.h"

namespace game {
namespace {

constexpr float RISE = 80 / PIXELS_PER_UNIT;
constexpr float PUNCH = 0.2f;
constexpr int PUNCH_VIBRATIONS = 2;

} // namespace

void FloatingText::Describe(Fields& fields) {
    fields.Above(0, LONGEST_SECONDS).Required(NAMED(duration));
    fields.Required(NAMED(bar, canvasGroup));
    fields.Optional(NAMED(valueText));
}

void FloatingText::OnActivated() {
    // A reused copy still has the height its last rise ended at, so it starts again from 0.
    bar->at.y = 0;
    canvasGroup->alpha = 1;
    tween::MoveLocal(*bar, {bar->at.x, RISE}, duration).Unscaled();
    tween::PunchScale(*bar, PUNCH, duration, PUNCH_VIBRATIONS)
        .ThenCall(this, [this] { pool::Despawn(GetNode()); })
        .Unscaled();
}

} // namespace game
