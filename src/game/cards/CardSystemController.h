/// The rarity tiers that summons draw from, the summon level and the insurance counter.
#pragma once

#include "game/cards/Card.h"
#include "game/core/Singleton.h"

namespace game {

class CardObject;
class UnlockCondition;

/// One group of a tier. Every tier lists the same kinds of group in the same order.
struct CardsFollowTier {
    void Describe(Fields& fields);

    /// Every card may be summoned now.
    bool IsReady() const { return std::ranges::all_of(cards, &Card::SummonCondition); }
    bool IsStocked() const { return std::ranges::any_of(cards, &Card::isSummonableItem); }
    bool Holds(const Card& card) const { return std::ranges::count(cards, &card) > 0; }

    bool haveSummonInsurance = false;
    UnlockCondition* unlockCondition = nullptr;
    float probability = 0; ///< Percent within the tier, while unlocked.
    Sprite sprite;
    Term localizedString;
    Template<CardObject> cardObjectTemplate; ///< Shows a card of this group in a summon's result,
    Template<Node> vfx;                      ///< with this effect
    Clip sfx;                                ///< and this sound.
    std::vector<Card*> cards;
};

class CardTierInfor : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Whether the insurance counts the cards drawn from this tier now.
    bool IsInsured() const;

    Sprite tierSprite;
    Color tierColor;
    Term tierLocalizedString;
    std::vector<float> probabilityPerLevels; ///< Percent, by summon level.
    std::vector<CardsFollowTier> cardsFollowTiers;
};

class CardSystemController : public Singleton<CardSystemController> {
public:
    void Describe(Fields& fields) override;

    /// How many cards summons have handed out.
    int CardAmount() const { return cardAmount.Get(); }
    void CountCard() { cardAmount.Add(1); }
    /// From 0.
    int SummonLevel() const;
    /// Towards the next summon level; empty at the last.
    std::optional<CardProgress> SummonLevelProgress() const;
    /// At 1, the insured group is certain.
    int SummonInsuranceAmount() const { return Insurance().Get(); }
    void SetSummonInsuranceAmount(int amount) { Insurance().Set(amount); }

    /// The first that holds the card, or null.
    const CardTierInfor* GetCardTierInfor(const Card& card) const;
    const CardsFollowTier* GetCardsFollowTier(const Card& card) const;

    std::vector<CardTierInfor*> cardTierInfors;    ///< In the order of the draw.
    std::vector<int> cardsRequiredPerSummonLevels; ///< Each beyond those of the levels before.
    int maxSummonInsuranceAmount = 0;

private:
    Pref<int> Insurance() const {
        return {"Summon_Insurance_Amount",
                maxSummonInsuranceAmount,
                {.least = 1, .most = double(std::max(maxSummonInsuranceAmount, 1))}};
    }

    Pref<int> cardAmount{"Card_Amount"};
};

} // namespace game
