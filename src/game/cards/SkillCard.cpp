/*
 * Prices and gates the upgrades of a skill card and words its value for display. A level is paid
 * for with an item and capped by the present star, and OnUpgradeLevel leaves both tests to its
 * caller. The level indexes `upgradeValues` and the star indexes `starConditions`, which is why
 * Describe refuses either list when it is empty.
 */
#include "game/cards/SkillCard.h"

#include "game/cards/SkillCardsState.h"
#include "game/ui/GameStateController.h"

namespace game {
namespace {
/// Uses of a card held at once: each is a button in the battle.
constexpr double LARGEST_STACK = 100;
} // namespace

void SkillCard::Describe(Fields& fields) {
    Card::Describe(fields);
    fields.Required(NAMED(useSkillCardType, costToUpgradeLevel, starEffectLocalizedTextInfors, starConditions));
    fields.AtLeast(0).Required(NAMED(upgradeValues));
    fields.AtLeast(0).Required(NAMED(pricePerLevel, surchargePerTenLevels));
    fields.Optional(NAMED(cardEffectLocalizedString, conditionToUseLocalizedString, useSfx));
    fields.Within(0, LONGEST_SECONDS).Optional(NAMED(cooldownTimes));
    fields.Within(1, LARGEST_STACK).Optional(NAMED(stackAmounts));
    fields.Above(0, LARGEST_FACTOR).Optional(NAMED(sizes));
    fields.Check(!starConditions.empty(), "starConditions", "the card without stars needs an entry");
    fields.Check(!upgradeValues.empty(), "upgradeValues", "at least one is needed");
}

const Card::Names& SkillCard::Kind() const {
    static constexpr Names NAMES{.opened = "{}_Skill_Card_Opened",
                                 .level = "{}_Skill_Card_Level",
                                 .amount = "{}_Skill_Card_Amount",
                                 .maxAmount = "Skill_Card_{}_Max_Amount",
                                 .isNew = "Skill_Card_{}_Is_New_Card",
                                 .checkedInformation = "Skill_Card_{}_Checked_Information",
                                 .surplusPlacement = "skill_card_max"};
    return NAMES;
}

bool SkillCard::SummonCondition() const {
    return GAME_STATE->skillCardsState->IsUnlocked();
}

std::int64_t SkillCard::ResourceAmountToUpgradeLevel() const {
    const int level = Level();
    ModifiableValue<std::int64_t> price = costToUpgradeLevel.amount;
    // The division drops the remainder: with 10 per level and a surcharge of 50, level 9 costs 10
    // * 10 + 0 = 100 and level 10 costs 11 * 10 + 50 = 160, before modifiers.
    price.baseValue = pricePerLevel * (level + 1) + surchargePerTenLevels * (level / 10);
    return price.GetCalculatedValue();
}

bool SkillCard::UpgradeLevelConditionByResource() const {
    return Opened() && Level() < MaxLevel() && costToUpgradeLevel.item->Quantity() >= ResourceAmountToUpgradeLevel();
}

bool SkillCard::UpgradeLevelConditionByStar() const {
    // A cap of 10 lets level 9 rise to 10 and then refuses until a further star brings a higher
    // cap.
    return Opened() && Level() < starConditions[Star()].levelCanUpgradeTo;
}

void SkillCard::OnUpgradeLevel() {
    // Paid first, because the price is worked out from the level: after SetLevel it would be that
    // of the step after.
    costToUpgradeLevel.item->Spend(ResourceAmountToUpgradeLevel(), nullptr, "UpgradeSkillLevel");
    SetLevel(Level() + 1);
}

std::string SkillCard::ValueString(float bonus) const {
    std::string text = fmt::format("<color=#FEFC41>{}</color>", Utilities::FloatText(Value() + bonus));
    // The last level has no next entry to read.
    if (Level() == MaxLevel()) return text;
    // Rounded to hundredths to hide float noise. `bonus` is left out, as it would be the same at
    // both levels.
    const float gain = float(std::nearbyint(double(upgradeValues[Level() + 1] - Value()) * 100) / 100);
    return text + fmt::format("<color=#01FF00>({}{})</color>", gain < 0 ? "" : "+", Utilities::FloatText(gain));
}

} // namespace game
