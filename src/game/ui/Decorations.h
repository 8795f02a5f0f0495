/// Motion that is only for the eye.
#pragma once

#include "game/core/GameComponent.h"

namespace game {

/// Scrolls its node's tiled image.
class LoopImage : public GameComponent {
public:
    void Describe(Fields& fields) override;

private:
    void Tick() override;

    Handle<Image> image;
    float speed = 1; ///< Tenths of a tile a second.
    bool moveX = false, moveY = false;
};

/// Activates its objects one after another, so that their own appear animations play in sequence.
class TweenScaleObjects : public GameComponent {
public:
    void Describe(Fields& fields) override { fields.Required(NAMED(objects)); }
    void OnActivated() override;

private:
    std::vector<Handle<Node>> objects;
};

} // namespace game
