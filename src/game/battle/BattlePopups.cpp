#include "game/battle/BattlePopups.h"

#include "game/ads/AdsController.h"
#include "game/backend/FirebaseServiceController.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleState.h"
#include "game/core/DataController.h"
#include "game/core/SceneTransitionController.h"
#include "game/items/OwedPayout.h"
#include "game/items/Resource.h"
#include "game/ui/GameStateController.h"

namespace game {
void PayoutPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Required(NAMED(coinsCollectedText, x2CoinButton, exitButton));
    fields.AtLeast(0).Required(NAMED(smallestPayout));
    fields.Action("CollectCoins", &PayoutPopup::CollectCoins);
    fields.Action("CollectCoinsIfWatchRewardedAd", &PayoutPopup::CollectCoinsIfWatchRewardedAd);
}

void PayoutPopup::Offer(Item& item, std::int64_t collected, std::string doublingPlacement, std::string source) {
    currency = &item;
    coinsCollected = std::max(collected, smallestPayout);
    adPlacement = std::move(doublingPlacement);
    sourcePlacement = std::move(source);
    Utilities::ShowQuantity(*coinsCollectedText, coinsCollected);
}

void PayoutPopup::CollectCoinsIfWatchRewardedAd() {
    if (IsClosing() || collecting) return;
    // Tapping it is choosing to collect: the plain amount is owed from this frame, so that a quit or a kill while the
    // ad plays still pays it at the next start. The granted ad replaces it with the doubled amount.
    OwedPayout::Owe(*currency, coinsCollected, sourcePlacement);
    ADS->ShowRewardedAd({}, Guard(this, [this] { CollectCoins(2); }), adPlacement);
}

void PayoutPopup::CollectCoins(int multiply) {
    if (std::exchange(collecting, true)) return;
    x2CoinButton->SetInteractable(false);
    exitButton->SetInteractable(false);
    // Owed from this frame, so that a quit during the fade cannot lose it; it flies in once "Game" is back, even if
    // something has cleared the popups away meanwhile.
    OwedPayout::Owe(*currency, Utilities::Multiply(coinsCollected, multiply), sourcePlacement);
    SCENE_TRANSITION->LoadScene("Game", [self = Handle(this), item = currency] {
        OwedPayout::Pay(*item, self ? &self->x2CoinButton->GetNode() : nullptr);
        if (self) self->Close();
    });
}

void BattleResultPopup::Describe(Fields& fields) {
    PayoutPopup::Describe(fields);
    fields.Action("CollectCoinsFree", &BattleResultPopup::CollectCoinsFree);
}

void BattleResultPopup::Open() {
    PayoutPopup::Open();
    Offer(*DATA->coin, GAME_STATE->battleState->coinsCollected, result + "_collect_x2_coin", result + "_popup");
    DATA->SetNumberOfTimePlayBattle(DATA->NumberOfTimePlayBattle() + 1);
    ADS->SetBattlesNeededToShowInterstitial(ADS->BattlesNeededToShowInterstitial() + 1);
}

void BattleResultPopup::CollectCoinsFree() {
    if (IsClosing() || Collecting()) return;
    CollectCoins(1);
    ADS->ShowInterstitial({}, result + "_collect_x1_coin");
}

void BattleResultPopup::CollectCoins(int multiply) {
    if (Collecting()) return;
    FIREBASE_SERVICE->LogLevelEnd(DATA->CurrentTimeline(), GAME_STATE->battleState->battleIdChoose);
    PayoutPopup::CollectCoins(multiply);
}

void PauseBattlePopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Action("OnEndBattle", &PauseBattlePopup::OnEndBattle);
}

void PauseBattlePopup::OnEndBattle() {
    if (IsClosing()) return;
    // No base may fall, and no result open, while the screen fades.
    BATTLE->Finish(BattleStatus::None, {});
    Close();
    SCENE_TRANSITION->LoadScene("Game");
}

} // namespace game
