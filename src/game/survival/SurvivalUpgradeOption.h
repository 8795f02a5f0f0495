/// What a level-up of the survival event offers. An option's level lives in memory and lasts for one run.
#pragma once

#include "game/stats/Modifier.h"

namespace game {

class Ally;
class SkillCard;

class SurvivalStatModifier : public Modifier {
public:
    void Describe(Fields& fields) override;
    float Value() const override { return ValueAt(level); }
    float NextValue() const { return ValueAt(level + 1); }
    int MaxLevel() const { return int(upgradeValues.size()) - 1; }

    int level = -1;
    std::string typeModifierString;
    Sprite effectIconSprite;
    Term statDescriptionLocalizedString;

private:
    float ValueAt(int index) const { return index >= 0 && index <= MaxLevel() ? upgradeValues[index] : 0; }

    std::vector<float> upgradeValues;
};

class SurvivalUpgradeOption : public Asset {
public:
    virtual int MaxLevel() const = 0;
    virtual Sprite CurrentIcon() const = 0;
    virtual Sprite NextIcon() const { return CurrentIcon(); }
    virtual std::string CurrentDescriptionString() const = 0;
    virtual std::string NextDescriptionString() const = 0;
    virtual void Reset() { level = -1; }

    bool CanUpgrade() const { return level < MaxLevel(); }
    /// Does nothing at the last level.
    void Upgrade();

    int level = -1; ///< -1 until it is taken.

private:
    virtual void OnLevelGained() = 0;
};

/// Brings an ally into the battle, and then replaces it with ever stronger ones.
class SurvivalCharacterUpgradeOption : public SurvivalUpgradeOption {
public:
    void Describe(Fields& fields) override;
    int MaxLevel() const override { return int(allyTemplates.size()) - 1; }
    Sprite CurrentIcon() const override { return IconAt(level); }
    Sprite NextIcon() const override { return IconAt(level + 1); }
    std::string CurrentDescriptionString() const override { return DescriptionAt(level); }
    std::string NextDescriptionString() const override { return DescriptionAt(level + 1); }

    std::vector<Template<Ally>> allyTemplates;

private:
    void OnLevelGained() override;
    bool HasLevel(int index) const { return index >= 0 && index <= MaxLevel(); }
    Sprite IconAt(int index) const;
    std::string DescriptionAt(int index) const;

    std::vector<Term> descriptionLocalizedStrings;
};

/// Gives a skill card and raises its saved star, so the card should not be one of the player's collection.
class SurvivalSkillUpgradeOption : public SurvivalUpgradeOption {
public:
    void Describe(Fields& fields) override;
    int MaxLevel() const override;
    Sprite CurrentIcon() const override;
    std::string CurrentDescriptionString() const override;
    std::string NextDescriptionString() const override;
    void Reset() override;

    SkillCard* skill = nullptr;

private:
    void OnLevelGained() override;
    std::string DescriptionAt(int star) const;
};

class SurvivalStatUpgradeOption : public SurvivalUpgradeOption {
public:
    void Describe(Fields& fields) override { fields.Required(NAMED(stat)); }
    int MaxLevel() const override { return stat->MaxLevel(); }
    Sprite CurrentIcon() const override { return stat->effectIconSprite; }
    std::string CurrentDescriptionString() const override { return DescriptionOf(stat->Value()); }
    std::string NextDescriptionString() const override { return DescriptionOf(stat->NextValue()); }
    void Reset() override { level = stat->level = -1; }

    SurvivalStatModifier* stat = nullptr;

private:
    void OnLevelGained() override { stat->level = std::min(stat->level + 1, MaxLevel()); }
    std::string DescriptionOf(float value) const;
};

/// Once the player holds `maxOptionsAmount` of a group, only those are offered again.
struct SurvivalUpgradeOptionsFollowType {
    void Describe(Fields& fields) {
        fields.Above(0).Required(NAMED(maxOptionsAmount));
        fields.Required(NAMED(options));
    }

    int maxOptionsAmount = 0;
    std::vector<SurvivalUpgradeOption*> options;
};

} // namespace game
