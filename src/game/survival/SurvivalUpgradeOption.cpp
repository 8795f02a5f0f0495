/*
 * Carries out what a chosen upgrade does. Upgrade raises the level and then calls OnLevelGained,
 * through which each kind of option acts on the battle: an ally joins or is replaced, a skill card
 * gains a star and a button, or a stat modifier moves to its next value. The description methods
 * supply the text for the cards of the choice.
 */
#include "game/survival/SurvivalUpgradeOption.h"

#include "game/battle/BattleController.h"
#include "game/battle/BattleUI.h"
#include "game/cards/SkillCardController.h"
#include "game/skills/UseSkillCardButton.h"
#include "game/units/Ally.h"

namespace game {

void SurvivalStatModifier::Describe(Fields& fields) {
    Modifier::Describe(fields);
    fields.Required(NAMED(typeModifierString, effectIconSprite, statDescriptionLocalizedString));
    fields.Free().Required(NAMED(upgradeValues));
}

void SurvivalUpgradeOption::Upgrade() {
    if (!CanUpgrade()) return;
    // The level rises first, because OnLevelGained reads the new one.
    ++level;
    OnLevelGained();
}

void SurvivalCharacterUpgradeOption::Describe(Fields& fields) {
    fields.Required(NAMED(allyTemplates, descriptionLocalizedStrings));
    // One index serves both lists, and HasLevel checks it against allyTemplates alone.
    fields.Check(allyTemplates.size() == descriptionLocalizedStrings.size(), "descriptionLocalizedStrings",
                 "one is needed for each ally");
}

// Gives an empty sprite for an index outside the list, such as -1 before the option is taken or
// the one after the last ally.
Sprite SurvivalCharacterUpgradeOption::IconAt(int index) const {
    return HasLevel(index) ? allyTemplates[index]->icon : Sprite();
}

std::string SurvivalCharacterUpgradeOption::DescriptionAt(int index) const {
    return HasLevel(index) ? descriptionLocalizedStrings[index].Translate() : "";
}

void SurvivalCharacterUpgradeOption::OnLevelGained() {
    const Template<Ally>& ally = allyTemplates[level];
    if (level == 0) {
        BATTLE->battleUI->AddSpawnButton(ally);
        BATTLE->alliesJoinBattle.push_back(ally);
        return;
    }
    // From level 1 on, the new ally takes the place of the one before it, in the spawn buttons and
    // in alliesJoinBattle alike, so no second button is added.
    const Ally* previous = allyTemplates[level - 1];
    for (SpawnAllyButton* button : BATTLE->battleUI->listSpawnAllyButton)
        if (button->allyTemplate == previous) button->Init(ally);
    for (Template<Ally>& joined : BATTLE->alliesJoinBattle)
        if (joined == previous) joined = ally;
}

void SurvivalSkillUpgradeOption::Describe(Fields& fields) {
    fields.Required(NAMED(skill));
}

int SurvivalSkillUpgradeOption::MaxLevel() const {
    return skill->MaxStar();
}

Sprite SurvivalSkillUpgradeOption::CurrentIcon() const {
    return skill->iconSprite;
}

std::string SurvivalSkillUpgradeOption::CurrentDescriptionString() const {
    return DescriptionAt(skill->Star());
}

std::string SurvivalSkillUpgradeOption::NextDescriptionString() const {
    return skill->Star() < skill->MaxStar() ? DescriptionAt(skill->Star() + 1) : "";
}

// Star texts start at star 1, so star n reads entry n - 1, and star 0 shows the effect alone.
std::string SurvivalSkillUpgradeOption::DescriptionAt(int star) const {
    const std::string effect = skill->GetEffectLocalizedText();
    if (star == 0) return effect;
    return effect + "\n" + Utilities::GetLocalizedString(skill->starEffectLocalizedTextInfors.at(star - 1));
}

void SurvivalSkillUpgradeOption::Reset() {
    SurvivalUpgradeOption::Reset();
    // The star is kept by the card and not by this option, so resetting the level would not clear
    // it.
    skill->SetStar(0);
}

void SurvivalSkillUpgradeOption::OnLevelGained() {
    skill->SetStar(std::min(skill->Star() + 1, skill->MaxStar()));
    const auto showsCard = [this](const UseSkillCardButton* button) { return button && button->skillCard == skill; };
    // The first gain spawns the button; later ones find it there and change just the star. Null
    // entries in the list are passed over.
    if (std::ranges::none_of(SKILL_CONTROLLER->useSkillCardButtons, showsCard))
        SKILL_CONTROLLER->SpawnUseSkillCardButton(*skill, *BATTLE->battleUI->useSkillCardButtonTransform);
}

// The plus sign is fixed, and typeModifierString follows the number without a space. NextValue is
// 0 past the last level, which is why UpdateUI asks CanUpgrade before it takes the next text.
std::string SurvivalStatUpgradeOption::DescriptionOf(float value) const {
    return fmt::format("+{}{} {}", Utilities::FloatText(value), stat->typeModifierString,
                       stat->statDescriptionLocalizedString.Translate());
}

} // namespace game
