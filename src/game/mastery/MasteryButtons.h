/// The mastery page's buttons: start an upgrade, shorten it for an ad, and finish it for a price.
#pragma once

#include "game/core/DailyReset.h"

namespace game {

class ButtonStatus;
class MasteryNode;
class MasteryNodeObject;

/// Shows what a node's next level costs.
class UpgradeMasteryNodeButton : public GameComponent {
public:
    void Describe(Fields& fields) override { fields.Required(NAMED(resourceIconImage, resourceAmountText)); }
    void Init(const MasteryNode& node);

private:
    Handle<Image> resourceIconImage;
    Handle<Text> resourceAmountText;
};

class UpgradeMasteryNodeLevelButton : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void Init(const MasteryNode& node);

    Clip upgradeSfx;

private:
    Handle<ButtonStatus> buttonStatus;
    Handle<Image> resourceIconImage;
    Handle<Text> costToUpgradeText;
};

class SkipTimeMasteryNodeButton : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override { Init(); }
    void Init();

    /// Skips left today.
    int AdsAmount() const { return adsAmount.Get(); }
    void SetAdsAmount(int amount) { adsAmount.Set(amount); }

    std::int64_t secondsSkipped = 0; ///< What one ad takes off an upgrade; this much or less left finishes it.

private:
    int maxAdsAmountDaily = 0;
    Handle<Text> adsAmountText;
    Handle<ButtonStatus> buttonStatus;

    Pref<int> adsAmount{"Skip_Time_Mastery_Node_Button_Ads_Amount"};
    DailyReset timeResetAds{"Skip_Time_Mastery_Node_Button_Time_Reset_Ads"};
};

class CompleteUpgradeMasteryNodeLevelButton : public GameComponent {
public:
    void Describe(Fields& fields) override;
    /// Changes nothing unless the tile's node is upgrading.
    void Init(const MasteryNodeObject& tile);

    std::int64_t resourceAmount = 0; ///< The price as last shown.

private:
    std::int64_t pricePerMinute = 0; ///< For each whole minute left, rounded.
    Handle<Image> resourceIconImage;
    Handle<Text> resourceAmountText;
    Handle<ButtonStatus> buttonStatus;
};

} // namespace game
