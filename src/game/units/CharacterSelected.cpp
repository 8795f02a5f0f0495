/*
 * Takes a marker from the pool for a character, then fits its ring to the character's width and
 * puts its arrow above the health bar.
 */
#include "game/units/CharacterSelected.h"

#include "engine/graphics/Camera.h"
#include "game/units/Character.h"

namespace game {
namespace {

float ToHundredths(float value) {
    return float(std::nearbyint(double(value) * 100) / 100);
}

} // namespace

CharacterSelected& CharacterSelected::Spawn(const Character& character) const {
    CharacterSelected& marker = pool::Spawn(*this, character.GetNode());
    marker.Init(character);
    return marker;
}

void CharacterSelected::Init(const Character& character) {
    // Keeps the picture's proportions: a default of 2 by 1 at width 3 gives a height of 1.5.
    const float height = belowIconDefaultSize.y * character.width / belowIconDefaultSize.x;
    belowIcon->GetNode().size = Vec2(ToHundredths(character.width), ToHundredths(height)) * PIXELS_PER_UNIT;
    aboveIcon->SetPosition(character.healthBar->Position() + aboveHealthBar);
}

} // namespace game
