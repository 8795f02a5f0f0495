/*
 * Keeps the progress of mastery nodes and derives texts, costs and modifier values from it. Level
 * and upgrade start are saved under keys built from the node's id, so the id must stay unique and
 * unchanged. An upgrade runs from SetUpgradeTime until OnUpgradeLevel raises the level and clears
 * the start.
 */
#include "game/mastery/MasteryNode.h"

#include "game/items/Resource.h"
#include "game/tutorial/TutorialController.h"
#include "game/unlocks/UnlockCondition.h"

namespace game {

void MasteryNode::Describe(Fields& fields) {
    fields.Required(NAMED(id, iconSprite, resourceRequireToComplete));
    fields.Unique().Optional(NAMED(nodesRequireToUpgradeLevel));
}

void MasteryNode::OnUpgradeLevel() {
    SetLevel(std::min(Level() + 1, MaxLevel()));
    // The minimum date makes IsUpgrading false again, which lets another node start.
    SetUpgradeTime(MIN_DATE_TIME);
}

bool MasteryNode::ArePrerequisitesMet() const {
    // A node without prerequisites passes, as all_of is true for an empty list.
    return std::ranges::all_of(nodesRequireToUpgradeLevel, &MasteryNode::IsAtMaxLevel);
}

double MasteryNode::SecondsElapsed() const {
    return UpgradeStart().SecondsElapsed();
}

std::int64_t MasteryNode::SecondsLeft() const {
    // Goes negative once the time is over: a duration of 100 with 130 seconds elapsed gives -30.
    // Callers therefore compare with zero or less.
    return UpgradeDuration() - Utilities::RoundTo<std::int64_t>(SecondsElapsed());
}

void MasteryNodeModifierLevelInfor::Describe(Fields& fields) {
    fields.Free().Required(NAMED(value));
    fields.Within(0, LONGEST_SECONDS).Optional(NAMED(upgradeDuration));
    fields.Optional(NAMED(resourceRequireToUpgrade));
}

void MasteryNodeModifier::Describe(Fields& fields) {
    MasteryNode::Describe(fields);
    fields.Required(NAMED(descriptionLocalizedString, levelInfors));
    // MaxLevel is the entry count minus one, so four entries allow levels 0 to 3. An empty list
    // would give -1 and leave Value nothing to index.
    fields.Check(!levelInfors.empty(), "levelInfors", "level 0 is needed");
}

std::string MasteryNodeModifier::CurrentLevelInforString() const {
    return Level() == 0 ? "" : descriptionLocalizedString.Translate({{"x", Utilities::FloatText(Value())}});
}

std::string MasteryNodeModifier::NextLevelInforString() const {
    // Must come before NextLevel, which would index past the last entry at the maximum level.
    if (IsAtMaxLevel()) return "";
    const std::string value = fmt::format("<color=#01FF00>{0}</color>", Utilities::FloatText(NextLevel().value));
    return descriptionLocalizedString.Translate({{"x", value}});
}

const ItemStack* MasteryNodeModifier::ResourceRequireToUpgrade() const {
    if (IsAtMaxLevel() || !NextLevel().resourceRequireToUpgrade) return nullptr;
    return &*NextLevel().resourceRequireToUpgrade;
}

void MasteryNodeUnlockFeature::Describe(Fields& fields) {
    MasteryNode::Describe(fields);
    fields.Required(NAMED(descriptionLocalizedString, unlockCondition, resourceRequireToUpgrade));
    fields.Within(0, LONGEST_SECONDS).Required(NAMED(upgradeDuration));
}

void MasteryNodeUnlockFeature::OnUpgradeLevel() {
    MasteryNode::OnUpgradeLevel();
    unlockCondition->SetUnlockedByMastery(true);
    TUTORIAL->ShowUnlockNewFeaturePanel(*unlockCondition, false);
}

void MasteryModifier::Describe(Fields& fields) {
    Modifier::Describe(fields);
    fields.Unique().Required(NAMED(nodes));
}

float MasteryModifier::Value() const {
    float sum = 0;
    // A node still at level 0 adds the value of its first entry.
    for (const MasteryNodeModifier* node : nodes) sum += node->Value();
    return sum;
}

} // namespace game
