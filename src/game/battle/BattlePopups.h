/// The popups that end or interrupt a battle.
#pragma once

#include "game/ui/Popup.h"

namespace game {

class Item;

/// Shows what a battle earned and pays it, once or doubled for an ad, after "Game" has been loaded again.
class PayoutPopup : public BigPopup {
public:
    void Describe(Fields& fields) override;
    void CollectCoinsIfWatchRewardedAd();
    virtual void CollectCoins(int multiply);

protected:
    /// Never less than the smallest payout. The placements name the doubling ad and the source of the coins.
    void Offer(Item& item, std::int64_t collected, std::string doublingPlacement, std::string source);
    /// From the first collect on: the coins are on their way, and nothing more is paid or reported.
    bool Collecting() const { return collecting; }

private:
    Handle<Text> coinsCollectedText;
    Handle<Button> x2CoinButton;
    Handle<Button> exitButton;

    std::int64_t smallestPayout = 0; ///< Paid however few were collected.
    Item* currency = nullptr;
    std::int64_t coinsCollected = 0;
    std::string adPlacement;
    std::string sourcePlacement;
    bool collecting = false;
};

/// Ends a campaign battle, and counts it.
class BattleResultPopup : public PayoutPopup {
public:
    void Describe(Fields& fields) override;
    void Open() override;
    void CollectCoinsFree();
    void CollectCoins(int multiply) override;

protected:
    /// The word with which its placements begin.
    explicit BattleResultPopup(std::string resultWord) : result(std::move(resultWord)) {}

private:
    std::string result;
};

class WinPopup : public BattleResultPopup {
public:
    WinPopup() : BattleResultPopup("win") {}
};

class LosePopup : public BattleResultPopup {
public:
    LosePopup() : BattleResultPopup("lose") {}
};

/// Its template's PauseWhileShown does the pausing.
class PauseBattlePopup : public BigPopup {
public:
    void Describe(Fields& fields) override;
    /// Abandons the battle; nothing is paid or counted.
    void OnEndBattle();
};

} // namespace game
