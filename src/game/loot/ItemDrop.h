/// The icon of a piece of loot: it hops towards the middle of the field, lies a moment and flies to its counter.
/// It is only for show; the loot was counted when it dropped.
#pragma once

#include "game/core/GameComponent.h"

namespace game {

class ItemDrop : public GameComponent {
public:
    void Describe(Fields& fields) override { fields.Optional(NAMED(dropSfxs)); }

    /// Called on the template, with points of the field. The flight runs on real time.
    void Init(Vec2 startPos, Vec2 endPos, Callback onMoveEnd) const;

private:
    std::vector<Clip> dropSfxs;
};

} // namespace game
