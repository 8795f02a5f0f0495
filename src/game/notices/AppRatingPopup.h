/// Asks for one to five stars. The first rating pays gems, whatever it is; five stars lead to the store.
#pragma once

#include "game/core/Pref.h"
#include "game/ui/Popup.h"

namespace game {

class AppRatingPopup : public BigPopup {
public:
    /// Whether the reward has been paid.
    static bool RatingFirstTime() { return RewardFlag().Get(); }

    void Describe(Fields& fields) override;
    void OnActivated() override;

    /// 0 is one star.
    void OnRating(int starId);
    void DirectlyOpen();

private:
    static Pref<bool> RewardFlag() { return Pref<bool>("FirstTimeRate"); }

    Routine ShowHandLater();
    Routine Rate(int starId);
    Node& FilledStar(int starId) const { return starButtons.at(starId)->GetNode().Child(1); }

    int rewardGems = 0; ///< Paid once, for the first rating.
    Handle<Node> hand;
    Handle<Node> rewardHint;
    Handle<Text> rewardText;
    std::vector<Handle<Button>> starButtons;
};

} // namespace game
