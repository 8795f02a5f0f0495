/*
 * Chooses the cards of a summon and hands them out one at a time. The paid draw rolls for a tier
 * and then for a group within it, while the free draw shuffles the free cards of one group index
 * across the tiers and takes the first few. Both move the insurance counter kept by the card
 * system, which makes an insured group certain within its tier in a paid draw when it stands at 1.
 */
#include "game/summons/Draw.h"

#include "game/cards/CardSystemController.h"
#include "game/unlocks/UnlockCondition.h"

namespace game {
namespace {

constexpr float CERTAIN = 100;

void HandOut(Card& card, const ShowCard& show) {
    card.Add(1, nullptr, nullptr, {}, "");
    CARD_SYSTEM->CountCard();
    show(card);
}

void StepInsurance(const CardsFollowTier& drawn) {
    const int left = CARD_SYSTEM->SummonInsuranceAmount();
    // With a maximum of 10, a counter of 7 goes to 6, but a counter of 1 or a card from the
    // insured group puts it back to 10.
    const bool restart = drawn.haveSummonInsurance || left == 1;
    CARD_SYSTEM->SetSummonInsuranceAmount(restart ? CARD_SYSTEM->maxSummonInsuranceAmount : left - 1);
}

/// The insurance and `lastIsCertain` hold for a locked group too.
const CardsFollowTier* PickGroup(const CardTierInfor& tier, bool lastIsCertain) {
    float roll = Rng().Range(0.0f, CERTAIN);
    for (const CardsFollowTier& group : tier.cardsFollowTiers) {
        // A skipped group takes nothing off the roll, so the groups after it keep their own
        // chances and its share falls past the last one, where nothing is picked.
        if (!group.IsReady() || !group.IsStocked()) continue;
        float chance = group.unlockCondition->Unlocked() ? group.probability : 0;
        if (group.haveSummonInsurance && CARD_SYSTEM->SummonInsuranceAmount() == 1) chance = CERTAIN;
        if (lastIsCertain && &group == &tier.cardsFollowTiers.back()) chance = CERTAIN;
        if (roll < chance) return &group;
        // With chances of 20 and 30, a roll of 35 fails the first, becomes 15 and lands in the
        // second.
        roll -= chance;
    }
    return nullptr;
}

/// A tier that hands out nothing leaves the roll below 0, and so passes the draw on to the next.
bool DrawOne(int level, bool lastGroupIsCertain, const ShowCard& show) {
    float roll = Rng().Range(0.0f, CERTAIN);
    for (const CardTierInfor* tier : CARD_SYSTEM->cardTierInfors) {
        const float chance = tier->probabilityPerLevels[level];
        // A roll below 0 would be less than a chance of 0 too, and would open a tier that this
        // level rules out.
        if (chance <= 0) continue;
        if (const CardsFollowTier* group = roll < chance ? PickGroup(*tier, lastGroupIsCertain) : nullptr) {
            HandOut(*Rng().Pick(group->cards), show);
            if (tier->IsInsured()) StepInsurance(*group);
            return true;
        }
        roll -= chance;
    }
    return false;
}

} // namespace

void DrawPaid(int amount, const ShowCard& show) {
    const int level = CARD_SYSTEM->SummonLevel();
    // The first draw that yields nothing ends the last group's certainty for the rest of the
    // batch.
    bool noneMissed = true;
    for (int i = 0; i < amount; ++i)
        if (!DrawOne(level, noneMissed, show)) noneMissed = false;
}

void DrawFree(int amount, int groupIndex, const ShowCard& show) {
    std::vector<Card*> candidates;
    // A tier with no group at this index makes at() throw std::out_of_range; it is not passed
    // over.
    for (const CardTierInfor* tier : CARD_SYSTEM->cardTierInfors)
        for (Card* card : tier->cardsFollowTiers.at(groupIndex).cards)
            if (card->isFree && card->isSummonableItem) candidates.push_back(card);
    if (std::ssize(candidates) < amount) return;

    const std::vector<Card*> shuffled = Utilities::ShuffleIntList(candidates);
    for (int i = 0; i < amount; ++i) {
        HandOut(*shuffled[i], show);
        if (const CardsFollowTier* group = CARD_SYSTEM->GetCardsFollowTier(*shuffled[i]); group->IsReady())
            StepInsurance(*group);
    }
}

} // namespace game
