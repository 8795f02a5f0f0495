/// One age's rung of the evolution ladder, and the bubble that describes the age.
#pragma once

#include "game/ui/Popup.h"

namespace game {

class Age;
class RewardObject;

class AgeInformationPopup : public MiniPopup {
public:
    void Describe(Fields& fields) override;
    void Init(const Age& age, const Node& boxTransform);

private:
    Handle<Node> boxObject;
    Handle<Text> ageNameText;
    Handle<Text> ageDescriptionText;
};

class AgeInformationUI : public GameComponent {
public:
    void Describe(Fields& fields) override;

    void Init(const Age& shownAge);
    void OnOpenAgeInformationPopup();
    /// Pays the age's rewards, each from its tile.
    void GrantRewards() const;
    /// The flourish of an age just reached, after that many real seconds.
    void Celebrate(float delay);

    const Age* age = nullptr;

private:
    Template<RewardObject> rewardObjectTemplate;
    Handle<Node> rewardsTransform;
    Handle<Image> ageImage;
    Color reachedAgeColor, nextAgeColor, laterAgeColor; ///< Of the picture.
    Handle<Image> topLine, bottomLine;
    Handle<Button> openPopupButton;
    Handle<Text> ageNameText;
    Handle<Text> battleIdText;
    std::vector<Handle<RewardObject>> rewardObjects;
};

} // namespace game
