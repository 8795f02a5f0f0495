/// A card whose level raises battle stats for good, through the modifiers that list it. Levels cost only copies.
#pragma once

#include "game/cards/Card.h"
#include "game/core/Singleton.h"

namespace game {

class StatCard : public Card {
public:
    void Describe(Fields& fields) override;

    int MaxLevel() const override { return int(cardAmountRequiredPerLevels.size()) - 1; }
    bool SummonCondition() const override;

    Term cardInforLocalizedString;
    std::vector<int> cardAmountRequiredPerLevels;
    int battlesBeforeSummons = 0; ///< Battles played before a summon may draw it.

private:
    const Names& Kind() const override;
    int Step() const override { return Level(); }
    int LastStep() const override { return MaxLevel(); }
    int CopiesFor(int level) const override { return cardAmountRequiredPerLevels[level]; }
};

struct StatCardUpgradeValues {
    void Describe(Fields& fields);

    StatCard* card = nullptr;
    std::vector<float> values; ///< By the card's level.
};

/// The sum of what its opened cards give at their levels.
class StatCardModifier : public Modifier {
public:
    void Describe(Fields& fields) override;
    float Value() const override;

    std::vector<StatCardUpgradeValues> upgradeValues;
};

class StatCardController : public Singleton<StatCardController> {
public:
    void Describe(Fields& fields) override { fields.Unique().Required(NAMED(cards)); }

    std::vector<StatCard*> cards; ///< In the order of their page.
};

} // namespace game
