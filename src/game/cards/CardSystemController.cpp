#include "game/cards/CardSystemController.h"

#include "game/summons/CardObject.h"
#include "game/unlocks/UnlockCondition.h"

#include <numeric>

namespace game {

void CardsFollowTier::Describe(Fields& fields) {
    fields.Required(NAMED(unlockCondition, sprite, localizedString, cardObjectTemplate, vfx, sfx, cards));
    fields.AtLeast(0).Required(NAMED(probability));
    fields.Check(cards.empty() == false, "cards", "at least one is needed");
    fields.Optional(NAMED(haveSummonInsurance));
}

void CardTierInfor::Describe(Fields& fields) {
    fields.Required(NAMED(tierSprite, tierColor, tierLocalizedString, cardsFollowTiers));
    fields.AtLeast(0).Required(NAMED(probabilityPerLevels));
}

bool CardTierInfor::IsInsured() const {
    return std::ranges::any_of(cardsFollowTiers,
                               [](const auto& group) { return group.haveSummonInsurance && group.IsReady(); });
}

void CardSystemController::Describe(Fields& fields) {
    fields.Required(NAMED(cardTierInfors));
    fields.AtLeast(0).Required(NAMED(cardsRequiredPerSummonLevels, maxSummonInsuranceAmount));
    fields.Check(!cardTierInfors.empty(), "cardTierInfors", "at least one is needed");
    fields.Check(!cardsRequiredPerSummonLevels.empty(), "cardsRequiredPerSummonLevels", "at least one is needed");
    for (const CardTierInfor* tier : cardTierInfors) {
        fields.Check(tier->probabilityPerLevels.size() == cardsRequiredPerSummonLevels.size(), "cardTierInfors",
                     "each needs a probability for each summon level");
        fields.Check(tier->cardsFollowTiers.size() == cardTierInfors.front()->cardsFollowTiers.size(), "cardTierInfors",
                     "all need the same groups");
    }
}

int CardSystemController::SummonLevel() const {
    int level = 0;
    std::int64_t left = CardAmount();
    for (int i = 0; i < std::ssize(cardsRequiredPerSummonLevels); ++i) {
        left -= cardsRequiredPerSummonLevels[i];
        if (left >= 0) level = i;
    }
    return level;
}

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
    return &*std::ranges::find_if(tier->cardsFollowTiers, [&](const auto& group) { return group.Holds(card); });
}

} // namespace game
