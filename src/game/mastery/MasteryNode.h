/// The nodes of the mastery tree, which are upgraded level by level in real time, and the modifier that reads them.
#pragma once

#include "game/core/DailyReset.h"
#include "game/items/Item.h"

namespace game {

class MasteryUnlockCondition;
class Resource;

class MasteryNode : public Asset {
public:
    void Describe(Fields& fields) override;

    virtual int MaxLevel() const = 0;
    /// Seconds that the next level takes.
    virtual std::int64_t UpgradeDuration() const = 0;
    /// "" where there is no such effect.
    virtual std::string CurrentLevelInforString() const = 0;
    virtual std::string NextLevelInforString() const = 0;
    /// The next level's cost; null where there is none.
    virtual const ItemStack* ResourceRequireToUpgrade() const = 0;
    /// Completes an upgrade.
    virtual void OnUpgradeLevel();

    int Level() const { return LevelPref().Get(0, MaxLevel()); }
    void SetLevel(int level) { LevelPref().Set(level); }
    bool IsAtMaxLevel() const { return Level() >= MaxLevel(); }
    bool ArePrerequisitesMet() const;

    /// When the running upgrade started; the minimum date while none runs.
    DateTime UpgradeTime() const { return UpgradeStart().Get(); }
    void SetUpgradeTime(DateTime time) { UpgradeStart().Set(time); }
    bool IsUpgrading() const { return UpgradeTime() != MIN_DATE_TIME; }
    /// Of the running upgrade, by the trusted clock.
    double SecondsElapsed() const;
    std::int64_t SecondsLeft() const;

    std::string id;
    Sprite iconSprite;
    Resource* resourceRequireToComplete = nullptr; ///< What finishing at once is paid in.
    std::vector<MasteryNode*> nodesRequireToUpgradeLevel;

private:
    Pref<int> LevelPref() const { return Pref<int>(id + "_Mastery_Node_Level"); }
    TimerStart UpgradeStart() const { return TimerStart(id + "_Mastery_Node_Upgrade_Time"); }
};

struct MasteryNodeModifierLevelInfor {
    void Describe(Fields& fields);

    float value = 0;
    std::int64_t upgradeDuration = 0; ///< Seconds that reaching this level takes.
    std::optional<ItemStack> resourceRequireToUpgrade;
};

/// Raises a stat with each level.
class MasteryNodeModifier : public MasteryNode {
public:
    void Describe(Fields& fields) override;

    int MaxLevel() const override { return int(levelInfors.size()) - 1; }
    std::int64_t UpgradeDuration() const override { return IsAtMaxLevel() ? 0 : NextLevel().upgradeDuration; }
    std::string CurrentLevelInforString() const override;
    std::string NextLevelInforString() const override;
    const ItemStack* ResourceRequireToUpgrade() const override;

    float Value() const { return levelInfors[Level()].value; }

private:
    const MasteryNodeModifierLevelInfor& NextLevel() const { return levelInfors[Level() + 1]; }

    Term descriptionLocalizedString;
    std::vector<MasteryNodeModifierLevelInfor> levelInfors; ///< From level 0.
};

/// Opens a feature with its one level.
class MasteryNodeUnlockFeature : public MasteryNode {
public:
    void Describe(Fields& fields) override;

    int MaxLevel() const override { return 1; }
    std::int64_t UpgradeDuration() const override { return upgradeDuration; }
    std::string CurrentLevelInforString() const override { return DescriptionAt(1); }
    std::string NextLevelInforString() const override { return DescriptionAt(0); }
    const ItemStack* ResourceRequireToUpgrade() const override { return &resourceRequireToUpgrade; }
    void OnUpgradeLevel() override;

private:
    std::string DescriptionAt(int level) const {
        return Level() == level ? descriptionLocalizedString.Translate() : "";
    }

    Term descriptionLocalizedString;
    MasteryUnlockCondition* unlockCondition = nullptr;
    std::int64_t upgradeDuration = 0;
    ItemStack resourceRequireToUpgrade;
};

/// The sum of its nodes' values at their saved levels.
class MasteryModifier : public Modifier {
public:
    void Describe(Fields& fields) override;
    float Value() const override;

private:
    std::vector<MasteryNodeModifier*> nodes;
};

} // namespace game
