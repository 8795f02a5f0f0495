/// The two bases. A dead base stays in the scene until the battle controller destroys it.
#pragma once

#include "game/loot/LootItem.h"
#include "game/units/Unit.h"

namespace game {

/// One of a base's pictures, which flashes when the base is hit.
class UnitSpriteRenderer : public GameComponent {
public:
    void Describe(Fields& fields) override { fields.Required(NAMED(spriteRenderer)); }
    void OnDeactivated() override;

    void PlayFlashEffect() { PlayHitFlash(flashEffectSequence, *spriteRenderer, spriteRenderer->flash); }

private:
    Handle<Image> spriteRenderer;
    Tween flashEffectSequence;
};

class BaseUnit : public Unit {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void Die() override;
    bool IsBase() const override { return true; }
    void TakeDamage(float damageAmount, bool isCritical) override;
    void UpdateHealthBar() override;

    /// Shakes the field and sinks the base; calls back after a second.
    void OnDestruction(Callback onComplete);

    /// The two ends of the band in which this side's characters appear.
    Handle<Node> spawnCharacterTransformFrom;
    Handle<Node> spawnCharacterTransformTo;

protected:
    void TakeDameEffect() override;

private:
    Template<Node> destructionVfx;
    Handle<Node> spritesTransform;
    Handle<Node> destructionTransform; ///< Where the sprites sink to.
    Handle<Node> destructionVfxTransform;
    Clip baseBreakVfx;
};

class BaseAlly : public BaseUnit {
public:
    void OnActivated() override;
    void OnDeactivated() override;

    void Init() override;

private:
    void OnUpgradeBaseHealth();
};

class BaseEnemy : public BaseUnit {
public:
    void Describe(Fields& fields) override;

    void Init() override;

    std::vector<LootItem> lootItems;
};

} // namespace game
