/// The home page's row of the chosen battle's chests, and the bubble that shows what one holds.
#pragma once

#include "engine/animation/Puppet.h"
#include "game/ui/Popup.h"

namespace game {

class BattleChest;
class RewardObject;

class BattleChestInforPopup : public MiniPopup {
public:
    void Describe(Fields& fields) override;
    void Init(const BattleChest& battleChest, const Node& boxTransform);

private:
    Handle<Node> boxObject;
    Handle<Node> rewardsGroupTransform;
    Template<RewardObject> rewardObjectTemplate;
};

class BattleChestInforObject : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void Init(const BattleChest& chest);
    /// Opens a chest that is ready; shows the contents of any other.
    void OnClickChest();

    Handle<Button> chestButton;

private:
    const BattleChest* battleChest = nullptr;
    Handle<Node> notificationIconObject;
    Handle<Text> descriptionText;
    Puppet<"close", "idle", "open", "end"> chestSkeletonGraphic;
    Clip openSfx;
};

class BattleChestsProgressBar : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void Init(const std::vector<BattleChest*>& battleChests);

private:
    Handle<Node> chestsGroup;
    Handle<Slider> progressSlider;
    Template<BattleChestInforObject> chestInforObjectTemplate;
};

} // namespace game
