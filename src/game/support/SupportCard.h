/// A passive help that lasts for one battle. It acts through its hook on each new unit, through stat modifiers that
/// count only while it is the current card, or both.
#pragma once

#include "game/stats/Modifier.h"

namespace game {

class Character;
class Unit;
class UnitList;

class SupportCard : public Asset {
public:
    void Describe(Fields& fields) override;
    /// For every unit that is initialised, with its own side and then the other.
    virtual void Init(Unit& /*targetUnit*/, const UnitList& /*allies*/, const UnitList& /*enemies*/) {}

    Sprite iconSprite;
    Template<Node> backgroundUI; ///< A decoration of the battle's interface.
    Term cardNameLocalizedString;
    Term cardInforLocalizedString;
};

/// A fallen enemy may release bugs.
class SupportCardBugCave : public SupportCard {
public:
    void Describe(Fields& fields) override;
    void Init(Unit& targetUnit, const UnitList& allies, const UnitList& enemies) override;

private:
    void ReleaseBugs(const Unit& enemy) const;

    Template<Character> bugTemplate;
    int releasePercent = 0; ///< The chance that a death releases any.
    int mostBugs = 0;       ///< A release is one bug to this many.
};

/// A fallen enemy may leave gems.
class SupportCardCrystalMine : public SupportCard {
public:
    void Describe(Fields& fields) override;
    void Init(Unit& targetUnit, const UnitList& allies, const UnitList& enemies) override;

private:
    int dropPercent = 0; ///< The chance that a death leaves any.
    int mostGems = 0;    ///< A drop is one gem to this many.
};

class SupportCardElderTree : public SupportCard {};
class SupportCardRangerZone : public SupportCard {};

/// While its card is current, each read has a chance of giving its value.
class SupportCardStatModifier : public Modifier {
public:
    void Describe(Fields& fields) override;
    float Value() const override;

private:
    SupportCard* supportCard = nullptr;
    float modifierValue = 0;
    int percent = 0;
};

} // namespace game
