/// What holds for a node and everything below it.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// List it before the node's own pictures for it to fade them too.
class CanvasGroup : public Component {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    Tween Fade(float to, float seconds) { return tween::To(*this, alpha, to, seconds); }

    float alpha = 1;
    bool interactable = true; ///< False switches the buttons off; they still catch the pointer.
    bool blocksInput = true;  ///< False lets the pointer through.
};

/// Cuts drawing and the pointer off at the node's rectangle.
class Mask : public Component {
public:
    void Draw(Painter& painter) override;
};

} // namespace engine
