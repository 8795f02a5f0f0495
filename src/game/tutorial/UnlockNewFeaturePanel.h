/// Announces a feature that has opened: its icon shakes, unlocks with a burst and, on a tap, flies into its tab.
#pragma once

#include "engine/animation/Puppet.h"
#include "game/core/GameComponent.h"

namespace game {

class UnlockCondition;

class UnlockNewFeaturePanel : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void Init(const UnlockCondition& condition, bool emitsEvent);

private:
    void Tick() override;
    Routine Reveal();
    void Finish();

    const UnlockCondition* unlockCondition = nullptr;
    bool emitEvent = false;
    bool canClose = false;
    Handle<CanvasGroup> backdrop; ///< All but the icon.
    Handle<Node> ribbon;
    Puppet<"vibrate", "unlock", "idle"> unlockSkeleton;
    Handle<Image> newFeatureIconImage;
    Color lockedIconColor, unlockedIconColor; ///< Of the icon, while it shakes and once it is unlocked.
    Handle<Text> unlockedText;
    Clip unlockSfx;
};

} // namespace game
