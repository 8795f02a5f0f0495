/// The buttons that run a summon: for nothing, for a price, or for an ad.
#pragma once

#include "game/core/DailyReset.h"
#include "game/summons/Draw.h"

namespace game {

class ButtonStatus;
class Item;

class SummonButton : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override { Init(); }

    virtual void Init();
    /// Draws the cards and opens their popup. A kind that has a price takes it first.
    virtual void OnSummon();

protected:
    virtual void DrawCards(const ShowCard& show) const { DrawPaid(summonAmount, show); }

    int summonAmount = 0;
    Handle<ButtonStatus> button;

private:
    Handle<Text> summonAmountText;
    Clip summonMusic;
};

class SummonFreeButton : public SummonButton {
public:
    void Describe(Fields& fields) override;

    Index summonItemId; ///< The place of the group that it draws from among each tier's; the card system checks it.

private:
    void DrawCards(const ShowCard& show) const override { DrawFree(summonAmount, summonItemId, show); }
};

/// Paid in gems, or in whichever currency its data names.
class SummonWithGemButton : public SummonButton {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

    void Init() override;
    void OnSummon() override;

private:
    Handle<Text> priceText;
    int price = 0;
    Item* currency = nullptr;
    std::string placement = "summon_with_gem";
};

class SummonWithAdsButton : public SummonButton {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void OnSummon() override;

private:
    DailyReset TimeReset() const { return DailyReset(fmt::format("Ads_Summon_Button_{}_Time_Reset", id)); }
    /// Those left today.
    Pref<int> NumberOfSummon() const { return Pref<int>(fmt::format("Ads_Summon_Button_{}_Number", id)); }

    int id = 0;
    int maxNumberOfSummon = 0;
    Handle<Text> numberOfSummonText;
};

} // namespace game
