/*
 * Binds the rarity tiers and their groups, checks them against each other, and derives the summon
 * level from the number of cards handed out. The level itself is not stored: it is computed from
 * the saved count at each call, so changing the requirements can move a player's level. The checks
 * made while binding let a summon level index any tier's chances, and let a group's place be used
 * across tiers. Lookups by card walk the tiers in order and match cards by address.
 */
#include "game/cards/CardSystemController.h"

#include "game/summons/CardObject.h"
#include "game/summons/SummonButton.h"
#include "game/unlocks/UnlockCondition.h"

#include <numeric>

namespace game {

void CardsFollowTier::Describe(Fields& fields) {
    fields.Required(NAMED(unlockCondition, sprite, localizedString, cardObjectTemplate, vfx, sfx));
    fields.Unique().Required(NAMED(cards));
    fields.AtLeast(0).Required(NAMED(probability));
    // An empty group would pass IsReady, since all_of is true for an empty list.
    fields.Check(cards.empty() == false, "cards", "at least one is needed");
    fields.Optional(NAMED(haveSummonInsurance));
}

void CardTierInfor::Describe(Fields& fields) {
    fields.Required(NAMED(tierSprite, tierColor, tierLocalizedString, cardsFollowTiers));
    fields.AtLeast(0).Required(NAMED(probabilityPerLevels));
}

// One group is enough, but it must be flagged and ready at once. A flagged group with a single
// card that cannot be summoned now does not insure its tier.
bool CardTierInfor::IsInsured() const {
    return std::ranges::any_of(cardsFollowTiers,
                               [](const auto& group) { return group.haveSummonInsurance && group.IsReady(); });
}

void CardSystemController::Describe(Fields& fields) {
    fields.Required(NAMED(cardTierInfors));
    fields.AtLeast(0).Required(NAMED(cardsRequiredPerSummonLevels, maxSummonInsuranceAmount));
    fields.Check(!cardTierInfors.empty(), "cardTierInfors", "at least one is needed");
    fields.Check(!cardsRequiredPerSummonLevels.empty(), "cardsRequiredPerSummonLevels", "at least one is needed");
    if (!fields.IsBinding()) return;
    // Each tier is checked in its own file, and the message says where the number that it must match comes from.
    const Data& levels = fields.Source().At("cardsRequiredPerSummonLevels");
    for (const CardTierInfor* tier : cardTierInfors) {
        if (tier->probabilityPerLevels.size() != cardsRequiredPerSummonLevels.size())
            tier->Source()
                .At("probabilityPerLevels")
                .Fail(fmt::format("has {} chances, and needs one for each of the {} summon levels of {}:{}",
                                  tier->probabilityPerLevels.size(), cardsRequiredPerSummonLevels.size(), *levels.file,
                                  levels.line));
        const CardTierInfor& first = *cardTierInfors.front();
        // Only the number of groups is compared. That they stand in the same order in each tier is
        // up to the data.
        if (tier->cardsFollowTiers.size() != first.cardsFollowTiers.size())
            tier->Source()
                .At("cardsFollowTiers")
                .Fail(fmt::format("has {} groups, and {}:{} has {}: every tier needs the same groups",
                                  tier->cardsFollowTiers.size(), *first.Source().file, first.Source().line,
                                  first.cardsFollowTiers.size()));
    }
    // The free summons, bound before it, pick a group by its place.
    const CardTierInfor& first = *cardTierInfors.front();
    // The buttons need not lie below this component, so the search starts at the top of the tree.
    const Node* root = &GetNode();
    while (root->Parent()) root = root->Parent();
    for (const SummonFreeButton* button : root->GetComponentsInChildren<SummonFreeButton>())
        button->summonItemId.CheckIn(first.cardsFollowTiers.size(), "cardsFollowTiers",
                                     first.Source().At("cardsFollowTiers"));
}

// Subtracts the requirements in turn and keeps the last level that the count still covers. With
// requirements 0, 10 and 20, a count of 15 leaves 15, 5 and -15, which is level 1. Requirements
// are never negative, so once the remainder drops below 0 it stays there. A count short of the
// first requirement also gives 0.
int CardSystemController::SummonLevel() const {
    int level = 0;
    std::int64_t left = CardAmount();
    for (int i = 0; i < std::ssize(cardsRequiredPerSummonLevels); ++i) {
        left -= cardsRequiredPerSummonLevels[i];
        if (left >= 0) level = i;
    }
    return level;
}

// The sum covers the levels up to and including the current one. With requirements 0, 10 and 20
// and a count of 15, the level is 1 and the result is 15 - 10 = 5 of 20.
std::optional<CardProgress> CardSystemController::SummonLevelProgress() const {
    const auto next = cardsRequiredPerSummonLevels.begin() + SummonLevel() + 1;
    if (next == cardsRequiredPerSummonLevels.end()) return std::nullopt;
    return CardProgress{CardAmount() - std::accumulate(cardsRequiredPerSummonLevels.begin(), next, 0), *next};
}

const CardTierInfor* CardSystemController::GetCardTierInfor(const Card& card) const {
    for (const CardTierInfor* tier : cardTierInfors)
        for (const CardsFollowTier& group : tier->cardsFollowTiers)
            if (group.Holds(card)) return tier;
    return nullptr;
}

const CardsFollowTier* CardSystemController::GetCardsFollowTier(const Card& card) const {
    const CardTierInfor* tier = GetCardTierInfor(card);
    if (!tier) return nullptr;
    // The result needs no test against the end, since a tier is returned above only if one of its
    // groups holds the card.
    return &*std::ranges::find_if(tier->cardsFollowTiers, [&](const auto& group) { return group.Holds(card); });
}

} // namespace game
