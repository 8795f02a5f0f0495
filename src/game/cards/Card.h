/// A collectible item. Its first copy opens it; Quantity counts the later ones and only grows, since an upgrade step
/// spends nothing. All its state is in the preferences, under keys that its kind makes from its id.
#pragma once

#include "game/core/Pref.h"
#include "game/items/Item.h"

namespace game {

/// The copies towards a card's next step: a level of a stat card, a star of a skill card.
struct CardProgress {
    bool IsComplete() const { return leftover >= required; }

    std::int64_t leftover; ///< Beyond those that the steps so far required.
    int required;
};

class Card : public Item {
public:
    void Describe(Fields& fields) override;

    std::int64_t Quantity() const override;
    void SetQuantity(std::int64_t value) override;
    /// A copy that the card can no longer take pays `alternativeReward` instead.
    void Add(std::int64_t amount, Node* startPos, Node* endPos, Callback iconMoveComplete,
             const std::string& placement) override;
    void Spend(std::int64_t amount, Text*, const std::string&) override { SetQuantity(Quantity() - amount); }

    bool Opened() const { return Saved<bool>(Kind().opened).Get(); }
    void SetOpened(bool opened) { Saved<bool>(Kind().opened).Set(opened); }
    /// From 0; the screens show one more.
    int Level() const { return Saved<int>(Kind().level).Get(0, MaxLevel()); }
    void SetLevel(int level) { Saved<int>(Kind().level).Set(level); }
    virtual int MaxLevel() const = 0;
    /// Not yet revealed by a summon.
    bool IsNew() const { return Saved(Kind().isNew, true).Get(); }
    void SetIsNew(bool isNew) { Saved<bool>(Kind().isNew).Set(isNew); }
    /// How often, up to SHOWS_ALTERNATIVE_REWARD, a summon has shown the card since it took its last copy.
    int MaxAmount() const { return Saved<int>(Kind().maxAmount).Get(0, SHOWS_ALTERNATIVE_REWARD); }
    void SetMaxAmount(int amount) { Saved<int>(Kind().maxAmount).Set(amount); }
    /// Its popup has been opened.
    bool CheckedInformation() const { return Saved<bool>(Kind().checkedInformation).Get(); }
    void SetCheckedInformation(bool checked) { Saved<bool>(Kind().checkedInformation).Set(checked); }

    /// Whether summons may hand it out now.
    virtual bool SummonCondition() const = 0;
    /// Whether one more copy still counts.
    bool CanSummonMore() const { return Quantity() < CopiesUpTo(LastStep()); }
    /// Empty at the last step.
    std::optional<CardProgress> Progress() const;
    /// Whether the copies suffice for the next step.
    bool CanTakeStep() const;

    static constexpr int SHOWS_ALTERNATIVE_REWARD = 2;

    Term cardNameLocalizedString;
    bool isFree = false;          ///< The free summon may draw it.
    bool isSummonableItem = true; ///< It makes its group eligible in the paid draw.
    ItemStack alternativeReward;

protected:
    /// What a kind of card calls things. In a key, {} stands for the card's id.
    struct Names {
        std::string_view opened, level, amount, maxAmount, isNew, checkedInformation;
        const char* surplusPlacement;
    };

    virtual const Names& Kind() const = 0;
    virtual int Step() const = 0;
    virtual int LastStep() const = 0;
    virtual int CopiesFor(int step) const = 0;

    template <class T>
    Pref<T> Saved(std::string_view key, T defaultValue = {}) const {
        return Pref<T>(fmt::format(fmt::runtime(key), id), defaultValue);
    }

private:
    std::int64_t CopiesUpTo(int step) const;
};

} // namespace game
