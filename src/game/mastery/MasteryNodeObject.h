/// The tile of one mastery node, and the panel that describes the selected one.
#pragma once

#include "engine/animation/Puppet.h"
#include "game/core/GameComponent.h"

namespace game {

class MasteryNode;
class UIStatus;
class UpgradeMasteryNodeButton;

class MasteryNodeObject : public GameComponent {
public:
    void Describe(Fields& fields) override;

    void Init();
    void PlayShinyEffect();

    MasteryNode* node = nullptr;
    Handle<Node> nodeSelected;
    Handle<Button> button;

private:
    const Sprite& Background() const;
    void ShowShine(bool shown) const;

    Handle<Node> upgradingObject;
    Sprite defaultLevelBackgroundSprite, upgradedLevelBackgroundSprite;
    Sprite maxLevelBackgroundSprite, notUnlockedBackgroundSprite;
    Handle<Image> backgroundImage, iconImage;
    Handle<Text> levelText, maxLevelText;
    std::vector<Handle<UIStatus>> lines; ///< To the prerequisites.
    std::vector<Handle<Node>> shinyEffects;
};

/// The parent of each of its texts but the countdown's is that text's row.
class MasteryNodeInfor : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void Init(MasteryNode& node);

    Handle<Slider> counterTimeSlider;
    Handle<Text> counterTimeText;

private:
    Handle<Node> inforGroupObject, counterTimeGroupObject;
    Puppet<"idle_start", "idle"> backgroundAnimation;
    Handle<MasteryNodeObject> masteryNodeObject; ///< The preview.
    Handle<UpgradeMasteryNodeButton> costPreview;
    Handle<Text> upgradeDurationText, currentLevelInforText, nextLevelInforText;
};

} // namespace game
