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

private:
    Pref<int> StoredLevel() const { return Pref<int>(id + "_Level"); }

    bool convertValue = false; ///< Abbreviates the value.
    Term measurementUnitLocalizedString;
    std::int64_t costToUpgrade = 0;
};

class PreBattleUpgradeBaseHealth : public PreBattleUpgrade {
public:
    float Value() const override;
    std::int64_t CostToUpgrade() const override;
    void OnUpgrade() override;
};

class PreBattleUpgradeFoodProduction : public PreBattleUpgrade {
public:
    float Value() const override;
    std::int64_t CostToUpgrade() const override;
    void OnUpgrade() override;
};

} // namespace game
