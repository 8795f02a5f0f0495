/// A pooled word or number in the field that rises, on real time, and returns to the pool.
#pragma once

#include "game/core/GameComponent.h"

namespace game {

class FloatingText : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;

    Handle<Text> valueText; ///< Empty on one that always says the same.

private:
    float duration = 1;
    Handle<Node> bar;
    Handle<CanvasGroup> canvasGroup;
};

} // namespace game
