/// The pooled marker of the character that a held card would affect: a ring at its feet and an arrow over its head.
#pragma once

#include "game/core/GameComponent.h"

namespace game {

class Character;

class CharacterSelected : public GameComponent {
public:
    void Describe(Fields& fields) override {
        fields.Within(-LAYOUT_REACH, LAYOUT_REACH).Required(NAMED(belowIconDefaultSize, aboveHealthBar));
        fields.Required(NAMED(belowIcon, aboveIcon));
    }

    /// Called on the template.
    CharacterSelected& Spawn(const Character& character) const;
    void Despawn() { pool::Despawn(GetNode()); }

private:
    void Init(const Character& character);

    Vec2 belowIconDefaultSize{1}; ///< Only its proportions count.
    Vec2 aboveHealthBar{0};       ///< From the health bar to the arrow, in units.
    Handle<Image> belowIcon;
    Handle<Node> aboveIcon;
};

} // namespace game
