/// A small mark that stays on screen, over every page, for as long as the save cannot be written, and leaves as soon
/// as a write goes through again. The not-saving popup tells the player once; this keeps telling them.
#pragma once

#include "game/core/GameComponent.h"

namespace game {

class NotSavingMark : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void Tick() override;

private:
    Handle<Node> mark;
};

} // namespace game
