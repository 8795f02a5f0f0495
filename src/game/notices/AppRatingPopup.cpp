/*
 * Carries a star rating from the tap to the payout. OnActivated puts the popup back to its unrated
 * look and starts the wait for the hand. OnRating starts Rate, which fills the stars, pays the
 * reward if it is still due, opens the store for the top rating and closes the popup.
 */
#include "game/notices/AppRatingPopup.h"

#include "engine/assets/DataFolder.h"
#include "game/core/DataController.h"
#include "game/core/GameSettings.h"
#include "game/core/Utilities.h"
#include "game/items/Resource.h"

namespace game {
namespace {

constexpr int STAR_COUNT = 5;
constexpr float HAND_DELAY_SECONDS = 4.583f;
constexpr float STAR_SECONDS = 0.04f;
constexpr float LINGER_SECONDS = 0.517f;

/// Outlives each copy of the popup.
struct ThisRun {
    bool rated = false;
};

} // namespace

void AppRatingPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.AtLeast(0).Required(NAMED(rewardGems));
    fields.Required(NAMED(hand, rewardHint, rewardText, starButtons));
    fields.Check(starButtons.size() == STAR_COUNT, "starButtons", "five are needed");
    fields.Action("OnRating", &AppRatingPopup::OnRating);
}

void AppRatingPopup::OnActivated() {
    hand->SetActive(false);
    rewardHint->SetActive(!RatingFirstTime());
    rewardText->SetParameter("x", std::to_string(rewardGems));
    for (int star = 0; star < STAR_COUNT; ++star) {
        starButtons[star]->SetInteractable(true);
        FilledStar(star).SetActive(false);
    }
    StartRoutine(ShowHandLater());
}

Routine AppRatingPopup::ShowHandLater() {
    co_await WaitRealtime(HAND_DELAY_SECONDS);
    // The flag lives in AppLocal, so a rating given on an earlier copy of the popup also keeps the
    // hand hidden.
    if (!AppLocal<ThisRun>().rated) hand->SetActive(true);
}

void AppRatingPopup::OnRating(int starId) {
    if (!IsClosing()) StartRoutine(Rate(starId));
}

Routine AppRatingPopup::Rate(int starId) {
    AppLocal<ThisRun>().rated = true;
    hand->SetActive(false);
    // The buttons go off before the first wait, so a second tap cannot start another Rate
    // meanwhile.
    for (Button* button : starButtons) button->SetInteractable(false);
    for (int star = 0; star <= starId; ++star) {
        FilledStar(star).SetActive(true);
        co_await WaitRealtime(STAR_SECONDS);
    }
    co_await WaitRealtime(LINGER_SECONDS);

    // False here means not yet paid. The flag is set before the event goes out, because
    // MenuPopup::HaveNotice reads it to answer whether anything is pending.
    if (!RatingFirstTime()) {
        DATA->gem->Add(rewardGems, &starButtons[starId]->GetNode(), nullptr, {}, "rating_first_time");
        RewardFlag().Set(true);
        EventBus::EmitEvent("MenuNoticeChange");
    }
    if (starId == STAR_COUNT - 1) DirectlyOpen();
    Close();
}

void AppRatingPopup::DirectlyOpen() {
    Utilities::OpenStorePage(Settings<GameSettings>().storeId);
}

} // namespace game
