/// Whatever can be targeted, damaged and killed in a battle: a base or a character.
/// Units are pooled, so whatever outlasts a frame refers to one by a Life.
#pragma once

#include "game/stats/Stat.h"
#include "game/units/HealthBar.h"
#include "game/units/UnitEffect.h"
#include "game/units/UnitList.h"
#include "game/units/UnitPoint.h"

namespace game {

class Unit : public GameComponent {
public:
    static constexpr float MAX_SCALE = 2.5f;
    static constexpr float MIN_DAMAGE_ADJUSTMENT = -75;

    void Describe(Fields& fields) override;
    void OnDestroyed() override { LeaveSide(); }

    /// Called on a template, which must be a T. With a `lifespan` above 0 the copy dies after that many seconds.
    template <class T = Unit>
    T& Spawn(Vec2 pos, Node& parent, float lifespan = 0) const {
        return dynamic_cast<T&>(SpawnCopy(pos, parent, lifespan));
    }
    virtual void Init();
    /// Only the first call of a life counts.
    virtual void Die() = 0;
    void DieAfterTime(float duration);
    /// Walk a Snapshot to call it: the losers leave their list.
    virtual void OnBattleFinish() { healthBar->SetActive(false); }

    virtual bool IsBase() const = 0;
    /// Null when it has no point of that id.
    UnitPoint* FindPoint(std::string_view id) const;
    /// What areas and fingers touch.
    const Collider& Body() const { return *center->triggerReference->trigger; }

    /// The unit may die, and the battle end, before this returns.
    virtual void TakeDamage(float damageAmount, bool isCritical) = 0;
    virtual void Heal(float healthAmount);
    /// Applications stack. The first tick comes at once. The handle finds the counter in its slot.
    RoutineHandle ApplyTakeDamageOverTime(const std::string& id, float interval, float duration,
                                          Template<Vfx> vfxTemplate, float damageAmount, bool isCritical);
    RoutineHandle ApplyHealOverTime(const std::string& id, float interval, float duration, float healthAmount,
                                    Template<Vfx> vfxTemplate);
    RoutineHandle AddEffectCounter(UnitEffect& unitEffect, const std::string& id, float interval, float duration,
                                   Template<Vfx> vfxTemplate, bool removeSameTimer, Callback onCountDownUpdate,
                                   Callback onCountDownComplete);
    /// For a stat of this unit or of its weapons.
    void AddStatTemporaryModifier(Stat& stat, const std::string& id, float amount, float duration, float minValue,
                                  float maxValue, bool retainCurrentValue, ModifierType modifierType,
                                  Callback onCounterTimeComplete = {});
    virtual void ScaleOverTime(const std::string& id, float amount, float duration, ModifierType modifierType);

    /// At the point that the template names. Null without a template or such a point.
    Vfx* SpawnVfx(Template<Vfx> vfxTemplate, float destroyDelayTime = 0) const;
    virtual void UpdateHealthBar();

    Stat size; ///< Distances between units are from centre to centre, less their sizes.
    Stat scale = 1;
    Stat health;
    Stat damageAdjustment; ///< Percent added to every damage taken.
    Handle<HealthBar> healthBar;
    Handle<UnitPoint> center;
    Handle<UnitPoint> attackTo; ///< Where projectiles aim and floating texts appear.
    Handle<UnitPoint> bottom;   ///< The feet.
    std::vector<Handle<UnitPoint>> points;
    bool isTargetableUnit = true; ///< False also makes it immune to damage.
    bool isDeath = false;
    UnitEffect takeDamageEffect;
    UnitEffect healEffect;

    // The unit drops these listeners when it dies. The damage is that after `damageAdjustment`.
    Signal<> onDie;
    Signal<float> onBeforeTakeDamage;
    Signal<float> onAfterTakeDamage;

protected:
    virtual void InitStats();
    virtual void ResetWhenInit() { isDeath = false; }
    virtual void ResetWhenDie();
    /// The hit flash.
    virtual void TakeDameEffect() = 0;

    bool CanBeHurt() const { return isTargetableUnit && !isDeath; }
    /// A hit that was not dodged.
    void SufferDamage(float damageAmount);
    void JoinSide(UnitList& list);
    void LeaveSide();
    /// The last step of Init.
    void MeetSupportCard(const UnitList& own, const UnitList& opposing);

private:
    Unit& SpawnCopy(Vec2 pos, Node& parent, float lifespan) const;
    Routine DieAfter(float duration);
    void ScaleAnimation();
    float HealthFraction() const;

    UnitList* side = nullptr; ///< The battle controller's, while the unit is on it.
    Tween scaling;
};

/// Washes a picture half white and back, from wherever `flash` stands. It replaces `running`.
void PlayHitFlash(Tween& running, const Object& picture, float& flash);

} // namespace game
