/// A bubble that drifts across a battle, and the popup in which its reward is had for an ad.
#pragma once

#include "game/items/Item.h"
#include "game/ui/Popup.h"

namespace game {

class FlyingRewardPanel : public GameComponent {
public:
    void Describe(Fields& fields) override;

    /// Called on the template: makes a copy, behind the other children of `parent`, that carries the reward.
    void Init(const ItemStack& carried, Node& parent) const;
    /// Stops the bubble where it is.
    void OpenFlyingRewardPopup();
    /// It is destroyed when it arrives.
    void FlyToEnd(float seconds, Ease ease);

private:
    Sprite rewardsIconSprite;
    Handle<Button> rewardObject;
    Handle<Node> startTransform, endTransform;
    ItemStack reward;
    Tween flight;
};

/// Its template's PauseWhileShown does the pausing.
class FlyingRewardPopup : public BigPopup {
public:
    void Describe(Fields& fields) override;
    void Close() override;

    void Init(const ItemStack& offered, const Sprite& rewardsIconSprite, FlyingRewardPanel& bubble);
    void CollectReward();

private:
    void Grant();

    Handle<Image> rewardsIconImage, rewardIconImage;
    Handle<Button> collectRewardButton, cancelButton, exitButton;
    Handle<Text> rewardAmountText;
    ItemStack reward;
    Handle<FlyingRewardPanel> flyingRewardPanel;
};

} // namespace game
