/// A page of the main screen.
#pragma once

#include "game/core/GameComponent.h"

namespace game {

class ItemQuantityBar;
class UnlockCondition;

class State : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void OnActivated() final { OnShown(); }
    void OnDeactivated() final { OnHidden(); }

    virtual void OnShown() {}
    virtual void OnHidden() {}
    bool IsUnlocked() const;

    /// The page's counters, which currencies refresh and fly their icons to.
    std::vector<Handle<ItemQuantityBar>> itemQuantityBars;
    UnlockCondition* unlockCondition = nullptr;
};

/// Coming soon.
class HeroesState : public State {};

} // namespace game
