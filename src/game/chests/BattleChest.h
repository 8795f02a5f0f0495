/// A chest of one battle: locked, then earned and ready, then opened. Leaving the timeline locks it again.
#pragma once

#include "game/core/Pref.h"
#include "game/items/Item.h"

namespace game {

class BattleChest : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Whether a battle that ends with this share of the enemy base's health left earns it.
    virtual bool IsEarnedAt(float /*shareLeft*/) const { return false; }

    bool CanCollect() const { return Flag("Can_Collect").Get(); }
    void SetCanCollect(bool can) const { Flag("Can_Collect").Set(can); }
    bool Collected() const { return Flag("Collected").Get(); }
    void SetCollected(bool collected) const { Flag("Collected").Set(collected); }
    bool IsReady() const { return CanCollect() && !Collected(); }

    std::string id;
    LocalizedTextInfor descriptionLocalizedTextInfor;
    std::vector<ItemStack> rewards;

private:
    TextFlag Flag(std::string_view name) const { return TextFlag(fmt::format("Battle_Rewards_{}_{}", id, name)); }
};

/// Earned by taking away a share of the enemy base's health, in a battle won or lost.
class BattleChestAttackBase : public BattleChest {
public:
    void Describe(Fields& fields) override;
    /// The share to leave is rounded once, as the share left is, so that leaving exactly that much earns it.
    bool IsEarnedAt(float shareLeft) const override { return shareLeft <= (100 - baseHealthPercent) / 100; }

private:
    float baseHealthPercent = 100;
};

} // namespace game
