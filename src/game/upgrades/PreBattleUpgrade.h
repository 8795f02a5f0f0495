/// The upgrades bought on a start screen. Each is a modifier whose value grows with its stored level.
#pragma once

#include "game/core/Pref.h"
#include "game/stats/Modifier.h"

namespace game {

class Resource;

class PreBattleUpgrade : public Modifier {
public:
    void Describe(Fields& fields) override;

    virtual std::int64_t CostToUpgrade() const { return costToUpgrade; }
    virtual void OnUpgrade();
    /// The level from which it cannot be bought.
    virtual int LastLevel() const { return 10'000; }

    int Level() const { return StoredLevel().Get(0, LastLevel()); }
    void Reset() const { StoredLevel().Set(0); }
    bool CanBuy() const;
    /// The value with its unit.
    std::string ValueString() const;

    std::string id;
    Resource* resourceRequire = nullptr;

protected:
    std::int64_t costToUpgrade = 0; ///< The price; in the kinds that grow, that of the first level.

private:
    Pref<int> StoredLevel() const { return Pref<int>(id + "_Level"); }

    bool convertValue = false; ///< Abbreviates the value.
    Term measurementUnitLocalizedString;
};

/// Health added to the player's base. Both the price and the health grow with the age.
class PreBattleUpgradeBaseHealth : public PreBattleUpgrade {
public:
    void Describe(Fields& fields) override;
    float Value() const override;
    std::int64_t CostToUpgrade() const override;
    void OnUpgrade() override;

private:
    float costGrowth = 1;       ///< The price's factor for each level.
    float costGrowthPerAge = 1; ///< The price's factor for each age.
    float firstValue = 0;       ///< The health of level 0 in the first age.
    float valueGrowthPerAge = 1;
    float valueGrowth = 1; ///< The factor of each level, once it gives more than one health a level.
};

/// Food a second, the same in every age.
class PreBattleUpgradeFoodProduction : public PreBattleUpgrade {
public:
    void Describe(Fields& fields) override;
    float Value() const override;
    std::int64_t CostToUpgrade() const override;
    void OnUpgrade() override;

private:
    float costGrowth = 1; ///< The price's factor for each level.
    float firstValue = 0;
    float valuePerLevel = 0;
};

} // namespace game
