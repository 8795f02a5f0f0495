/// The home page's bar of the current daily mission. It hides itself while there is none.
#pragma once

#include "game/core/GameComponent.h"

namespace game {

class ButtonStatus;

class DailyMissionUI : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void Boot() override { ListenToMissionEvents(); }
    void OnDestroyed() override;

    void UpdateUI();
    void OnCollectRewards();

private:
    void ListenToMissionEvents();

    Handle<ButtonStatus> collectRewardsButton;
    Handle<Image> rewardIconImage;
    Handle<Text> rewardAmountText, missionsIndexText, missionProgressText;
};

} // namespace game
