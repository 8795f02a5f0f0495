/*
 * Carries a unit through one pooled life. Init sets the stats, the health bar and the node's
 * scale; damage and healing then change the health; ResetWhenDie clears stats, effects and
 * listeners for the next life. Derived classes supply TakeDamage and Die, while SufferDamage holds
 * the shared arithmetic and calls Die once the health is gone. Damage and healing over time run as
 * counters in two UnitEffect slots, whose ticks come back through TakeDamage and Heal. The bar and
 * the node's scale follow their stats through signals connected in Init.
 */
#include "game/units/Unit.h"

#include "game/support/SupportCard.h"
#include "game/support/SupportCardController.h"

namespace game {
namespace {

/// Health far beyond any battle's, where a float would no longer count a blow, would make a battle that never ends.
constexpr double LARGEST_HEALTH = 1e9;
constexpr float SCALE_SECONDS = 0.5f;
constexpr float DAMAGE_BAR_SECONDS = 0.5f;
constexpr float HEAL_BAR_SECONDS = 0.3f;
constexpr float FLASH_STRENGTH = 0.5f;
constexpr float FLASH_SECONDS = 0.1f; ///< Each way.

} // namespace

void Unit::Describe(Fields& fields) {
    fields.Above(0, LARGEST_FACTOR).Required(NAMED(size));
    fields.Required(NAMED(healthBar, center, attackTo, bottom));
    fields.Unique().Required(NAMED(points));
    fields.Within(0, LARGEST_HEALTH).Required(NAMED(health));
    fields.Above(0).Optional(NAMED(scale));
    fields.Above(-100).Optional(NAMED(damageAdjustment));
    fields.Optional(NAMED(isTargetableUnit));
    // Body() follows this reference without a test of its own, so a missing one has to be reported
    // here.
    if (fields.IsBinding()) fields.Check(center->triggerReference, "center", "needs a UnitTriggerReference");
}

// Init is virtual, so the copy goes through the setup of its own class before its lifespan starts
// to count. A lifespan of 0 or less starts no timer.
Unit& Unit::SpawnCopy(Vec2 pos, Node& parent, float lifespan) const {
    Unit& copy = pool::Spawn(*this, parent, pos);
    copy.Init();
    if (lifespan > 0) copy.DieAfterTime(lifespan);
    return copy;
}

void Unit::Init() {
    ResetWhenInit();
    InitStats();
    health.onCurrentValueChange.Connect(this, &Unit::UpdateHealthBar);
    scale.onCurrentValueChange.Connect(this, &Unit::ScaleAnimation);
    healthBar->SetActive(false);
    // The starting scale is set on the node directly; later changes are tweened by ScaleAnimation.
    GetNode().SetScale(scale.GetCurrentValue());
}

void Unit::InitStats() {
    size.Init();
    scale.Init(0, MAX_SCALE);
    health.Init();
    // At the lowest adjustment, -75, a hit keeps a quarter of its amount: 40 becomes 40 * 0.25 =
    // 10.
    damageAdjustment.Init(MIN_DAMAGE_ADJUSTMENT);
}

void Unit::DieAfterTime(float duration) {
    StartRoutine(DieAfter(duration));
}

Routine Unit::DieAfter(float duration) {
    co_await Wait(duration);
    Die();
}

// The listeners go here as well, so a Die that emits onDie has to do it before this call, or
// nobody hears it.
void Unit::ResetWhenDie() {
    for (Stat* stat : {&health, &damageAdjustment, &size, &scale}) stat->Reset();
    // Takes every effect under the points, also those that no counter holds.
    for (const UnitPoint* point : points) Vfx::DestroyAllUnder(*point->vfxsTransform);
    takeDamageEffect.Reset();
    healEffect.Reset();
    onDie.Clear();
    onBeforeTakeDamage.Clear();
    onAfterTakeDamage.Clear();
}

// `side` remembers one list only, so a unit must leave its side before it joins another; otherwise
// LeaveSide could not take it off the first.
void Unit::JoinSide(UnitList& list) {
    side = &list;
    side->Add(*this);
}

void Unit::MeetSupportCard(const UnitList& own, const UnitList& opposing) {
    if (SupportCard* card = SupportCardController::Current()) card->Init(*this, own, opposing);
}

void Unit::LeaveSide() {
    // The pointer is cleared as it is read, so a second call, such as the one from OnDestroyed,
    // does nothing.
    if (side) std::exchange(side, nullptr)->Remove(*this);
}

UnitPoint* Unit::FindPoint(std::string_view id) const {
    for (UnitPoint* point : points)
        if (point->id == id) return point;
    return nullptr;
}

void Unit::SufferDamage(float damageAmount) {
    // An adjustment of 20 turns a hit of 50 into 50 * 1.2 = 60.
    const float damage = damageAmount * (1 + damageAdjustment.GetCurrentValue() / 100);
    // Written as a negation so that a NaN is turned away together with zero and negative damage.
    if (!(damage > 0)) return;
    onBeforeTakeDamage.Emit(damage);
    // A listener may have killed the unit just now. Going on would hurt a unit that is already
    // dead and show its bar again.
    if (isDeath) return;
    TakeDameEffect();
    healthBar->SetActive(true);
    health.ReduceCurrentValue(damage, 0, health.GetCalculatedBaseValue());
    // Emitted before Die, which drops the listeners, so that they hear of the killing blow too.
    onAfterTakeDamage.Emit(damage);
    if (health.GetCurrentValue() <= 0)
        Die();
    else
        healthBar->BarBelowValueTweening(HealthFraction(), DAMAGE_BAR_SECONDS);
}

void Unit::Heal(float healthAmount) {
    if (!(healthAmount > 0)) return;
    // Health stops at its calculated base value: with a base of 100, healing 30 at 90 ends at 100.
    health.IncreaseCurrentValue(healthAmount, 0, health.GetCalculatedBaseValue());
    healthBar->BarAboveValueTweening(HealthFraction(), HEAL_BAR_SECONDS);
    healthBar->BarBelowValueTweening(HealthFraction(), HEAL_BAR_SECONDS);
}

RoutineHandle Unit::ApplyTakeDamageOverTime(const std::string& id, float interval, float duration,
                                            Template<Vfx> vfxTemplate, float damageAmount, bool isCritical) {
    // `damageAmount` is for each tick, not for the whole duration: 5 with an interval of 1 and a
    // duration of 3 is dealt three times.
    const auto hurt = [this, damageAmount, isCritical] { TakeDamage(damageAmount, isCritical); };
    return AddEffectCounter(takeDamageEffect, id, interval, duration, vfxTemplate, false, hurt, {});
}

RoutineHandle Unit::ApplyHealOverTime(const std::string& id, float interval, float duration, float healthAmount,
                                      Template<Vfx> vfxTemplate) {
    const auto heal = [this, healthAmount] { Heal(healthAmount); };
    return AddEffectCounter(healEffect, id, interval, duration, vfxTemplate, false, heal, {});
}

// The first tick runs inside this call, so a damaging effect may have killed the unit by the time
// it returns.
RoutineHandle Unit::AddEffectCounter(UnitEffect& unitEffect, const std::string& id, float interval, float duration,
                                     Template<Vfx> vfxTemplate, bool removeSameTimer, Callback onCountDownUpdate,
                                     Callback onCountDownComplete) {
    if (!IsActive()) return {}; // In the pool it could not count, and the counter would be left for the next life.
    // The counter takes over the visual effect and destroys it when it ends. Without a matching
    // point the effect is null and the counter runs all the same.
    return unitEffect.AddEffectCounter(id, interval, duration, *this, vfxTemplate, SpawnVfx(vfxTemplate),
                                       removeSameTimer, std::move(onCountDownUpdate), std::move(onCountDownComplete));
}

void Unit::AddStatTemporaryModifier(Stat& stat, const std::string& id, float amount, float duration, float minValue,
                                    float maxValue, bool retainCurrentValue, ModifierType modifierType,
                                    Callback onCounterTimeComplete) {
    // A refused modifier never calls `onCounterTimeComplete`, so a caller can't count on that
    // callback.
    if (isDeath || id.empty()) return;
    stat.AddTemporaryModifier(id, amount, duration, *this, minValue, maxValue, retainCurrentValue, modifierType,
                              std::move(onCounterTimeComplete));
}

// Both stats change under the same id and for the same time, so that the distances measured with
// `size` keep step with the picture. Only the scale is capped.
void Unit::ScaleOverTime(const std::string& id, float amount, float duration, ModifierType modifierType) {
    AddStatTemporaryModifier(scale, id, amount, duration, 0, MAX_SCALE, false, modifierType);
    AddStatTemporaryModifier(size, id, amount, duration, 0, UNBOUNDED, false, modifierType);
}

void Unit::ScaleAnimation() {
    // Without this the older tween would go on pulling the node towards its former scale.
    scaling.Kill();
    scaling = tween::Scale(GetNode(), scale.GetCurrentValue(), SCALE_SECONDS);
}

Vfx* Unit::SpawnVfx(Template<Vfx> vfxTemplate, float destroyDelayTime) const {
    const UnitPoint* point = vfxTemplate ? FindPoint(vfxTemplate->spawnPositionId) : nullptr;
    return point ? vfxTemplate->Spawn(point->id, *point->vfxsTransform, destroyDelayTime) : nullptr;
}

float Unit::HealthFraction() const {
    const float maximum = health.GetCalculatedBaseValue();
    // A maximum of 0 gives an empty bar instead of a division by zero.
    return maximum > 0 ? health.GetCurrentValue() / maximum : 0;
}

void Unit::UpdateHealthBar() {
    healthBar->SetBarAboveValue(HealthFraction());
    healthBar->SetBarBelowValue(HealthFraction());
}

void PlayHitFlash(Tween& running, const Object& picture, float& flash) {
    // A hit during a flash climbs on from the present strength, say 0.3 to 0.5, and then falls to
    // 0. A whole flash lasts 0.2 seconds.
    running.Kill();
    running = tween::To(picture, flash, FLASH_STRENGTH, FLASH_SECONDS);
    running.Then(tween::To(picture, flash, 0, FLASH_SECONDS));
}

} // namespace game
