/// A card that is equipped in a slot and played in battle. Its level, bought with an item, picks one of its
/// `upgradeValues`; its stars, earned with copies, add extras and raise the cap on the level. One asset serves the
/// whole run, so a kind keeps the state of a use in objects made for that use.
#pragma once

#include "game/cards/Card.h"

namespace game {

class PreviewSkillCardObject;
class UnitList;
class UseSkillCardButton;

enum class UseSkillCardType {
    Click,       ///< One tap uses the card.
    DragAndDrop, ///< A tap arms it, and the player drops it on the field.
};

constexpr auto EnumNames(UseSkillCardType) {
    return std::array{"Click", "DragAndDrop"};
}

/// A number of a card by star, from none; the last entry also serves every higher star.
template <class T>
struct PerStar {
    PerStar(std::initializer_list<T> list = {T{}}) : values(list) {}

    void Load(const Data& data) {
        Read(data, values);
        if (values.empty()) data.Fail("at least one is needed");
    }
    T At(int star) const { return values[std::min<std::size_t>(star, values.size() - 1)]; }
    /// As a list, for the range that bounds each.
    using value_type = T;
    std::size_t size() const { return values.size(); }
    const T& operator[](std::size_t star) const { return values[star]; }

    std::vector<T> values;
};

struct SkillCardStarCondition {
    void Describe(Fields& fields) { fields.AtLeast(0).Required(NAMED(levelCanUpgradeTo, cardAmountRequired)); }

    int levelCanUpgradeTo = 0;  ///< At this star the level may be raised while it is below this.
    int cardAmountRequired = 0; ///< The copies that this star takes.
};

class SkillCard : public Card {
public:
    using Units = UnitList; ///< The live units of one side, its base included.
    using Buttons = std::vector<Handle<UseSkillCardButton>>;

    void Describe(Fields& fields) override;

    int MaxLevel() const override { return int(upgradeValues.size()) - 1; }
    bool SummonCondition() const override;
    int Star() const { return SavedStar().Get(0, MaxStar()); }
    void SetStar(int star) { SavedStar().Set(star); }
    int MaxStar() const { return int(starConditions.size()) - 1; }

    /// The price of the next level, in the item of `costToUpgradeLevel`.
    std::int64_t ResourceAmountToUpgradeLevel() const;
    bool UpgradeLevelConditionByResource() const;
    bool UpgradeLevelConditionByStar() const;
    bool UpgradeLevelCondition() const { return UpgradeLevelConditionByResource() && UpgradeLevelConditionByStar(); }
    bool CanUpgradeStar() const { return CanTakeStep(); }
    /// Neither checks its condition.
    void OnUpgradeLevel();
    void OnUpgradeStar() { SetStar(Star() + 1); }

    virtual Template<PreviewSkillCardObject> PreviewSkillCardObjectTemplate() const { return {}; }
    /// Seconds for one charge to come back.
    float CooldownTime() const { return ByStar(cooldownTimes); }
    /// The charges that its button holds.
    int StackAmount() const { return ByStar(stackAmounts); }
    /// The scale of the drag preview and of the zone that it places.
    Vec2 Size() const { return Vec2(ByStar(sizes)); }
    virtual std::string GetEffectLocalizedText() const { return {}; }

    /// Whether the card may be dropped at that point of the field.
    virtual bool DragCondition(const Units& /*allies*/, const Units& /*enemies*/, Vec2) const { return true; }
    /// In every frame while it is held.
    virtual void OnDrag(const Units& /*allies*/, const Units& /*enemies*/, Vec2) {}
    virtual void OnMouseUp(const Units& /*allies*/, const Units& /*enemies*/, Vec2) {}
    virtual bool CanUseSkillCard(const Units& /*allies*/, const Units& /*enemies*/, const Buttons&) const {
        return true;
    }
    /// Plays a click card.
    virtual void UseSkillCard(const Units& /*allies*/, const Units& /*enemies*/, const Buttons&) {}
    /// Plays a drag card where it was dropped.
    virtual void UseSkillCard(const Units& /*allies*/, const Units& /*enemies*/, const Buttons&, Vec2) {}

    UseSkillCardType useSkillCardType = UseSkillCardType::Click;
    Clip useSfx;
    Term cardEffectLocalizedString;
    Term conditionToUseLocalizedString;     ///< Says why it cannot be used now.
    ItemStack costToUpgradeLevel;           ///< The level sets the base amount; the item and the modifiers are data.
    std::int64_t pricePerLevel = 0;         ///< The base amount of the next level, times the levels up to it,
    std::int64_t surchargePerTenLevels = 0; ///< plus this for each ten levels already taken.
    std::vector<LocalizedTextInfor> starEffectLocalizedTextInfors; ///< What each star adds, from the first.
    std::vector<SkillCardStarCondition> starConditions;            ///< By star, from none.
    std::vector<float> upgradeValues;                              ///< By level; each kind gives it its meaning.

protected:
    float Value() const { return upgradeValues[Level()]; }
    /// Value plus `bonus`, coloured, and after it what the next level would add.
    std::string ValueString(float bonus = 0) const;
    /// The entry of the present star.
    template <class T>
    T ByStar(const PerStar<T>& values) const {
        return values.At(Star());
    }
    std::string EffectText(const TermParameters& parameters) const {
        return cardEffectLocalizedString.Translate(parameters);
    }

private:
    const Names& Kind() const override;
    int Step() const override { return Star(); }
    int LastStep() const override { return MaxStar(); }
    int CopiesFor(int star) const override { return starConditions[star].cardAmountRequired; }
    Pref<int> SavedStar() const { return Saved<int>("{}_Skill_Card_Star"); }

    PerStar<float> cooldownTimes{0}; ///< Seconds.
    PerStar<int> stackAmounts{1};
    PerStar<float> sizes{1};
};

} // namespace game
