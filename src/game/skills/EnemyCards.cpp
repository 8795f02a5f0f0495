/*
 * Plays a card on the whole enemy side at once. UseSkillCard hands each active enemy to the card's
 * Affect, which applies one main effect (burn, stun or root) and adds extras by star. Within one
 * Affect, the main effect and the stat changes go under the same id. The handlers for death and
 * thaw read the star when they run, which is later than the playing.
 */
#include "game/skills/EnemyCards.h"

#include "game/battle/BattleController.h"
#include "game/skills/Buff.h"
#include "game/units/Enemy.h"

namespace game {

bool SkillCardOnEnemies::CanUseSkillCard(const Units&, const Units& enemies, const Buttons&) const {
    return !enemies.Snapshot<Enemy>().empty();
}

void SkillCardOnEnemies::UseSkillCard(const Units&, const Units& enemies, const Buttons&) {
    // Affect can kill, so activity is tested just before each enemy's turn.
    for (Enemy* enemy : enemies.Snapshot<Enemy>())
        if (enemy->IsActive()) Affect(*enemy);
}

void SkillCardBurn::Describe(Fields& fields) {
    SkillCard::Describe(fields);
    fields.Within(0, LONGEST_SECONDS).Required(NAMED(effectDurations));
    fields.Above(-100).Required(NAMED(damageTaken));
    fields.Required(NAMED(burnBlastZoneTemplate, burnVfxTemplate));
}

std::string SkillCardBurn::GetEffectLocalizedText() const {
    return EffectText({{"x", Utilities::FloatText(EffectDuration())}, {"y", ValueString()}, {"z", "1"}});
}

void SkillCardBurn::Affect(Character& enemy) {
    const std::string effect = "Skill_Card_Burn";
    // With a reference damage of 40 and a value of 25, a tick takes 40 * 25 / 100 = 10.
    const RoutineHandle burn = enemy.ApplyTakeDamageOverTime(effect, TICK_SECONDS, EffectDuration(), burnVfxTemplate,
                                                             ReferenceDamage() * Value() / 100, false);
    if (enemy.isDeath) return;
    // The handle ties the blast to this burn: an enemy that dies after the burn has ended leaves
    // none.
    enemy.onDie.Connect(this, [this, &enemy, burn] {
        if (Star() >= 2 && enemy.takeDamageEffect.Find(burn))
            Instantiate(*burnBlastZoneTemplate, *BATTLE->vfxsTransform, enemy.Position()).Init();
    });
    if (Star() >= 4) Buff(enemy, effect, EffectDuration()).DamageTaken(damageTaken);
}

void SkillCardFreeze::Describe(Fields& fields) {
    SkillCard::Describe(fields);
    fields.Within(0, 1).Required(NAMED(shatterShare));
    fields.Above(-100).Required(NAMED(thawMoveSpeed, damageTaken));
    fields.Within(0, LONGEST_SECONDS).Required(NAMED(thawSeconds));
    fields.Required(NAMED(freezeVfxTemplate));
}

void SkillCardFreeze::Affect(Character& enemy) {
    const std::string effect = "Skill_Card_Freeze";
    // The slow is applied from the stun's callback, so its seconds run from the thaw and not from
    // the playing.
    enemy.ApplyStunEffect(effect, Value(), freezeVfxTemplate, [this, &enemy, effect] {
        if (Star() >= 3) Buff(enemy, effect, thawSeconds).MoveSpeed(thawMoveSpeed);
    });
    // A share of 0.2 on 150 current health takes 30.
    if (Star() >= 2) enemy.TakeDamage(shatterShare * enemy.health.GetCurrentValue(), false);
    if (Star() >= 4) Buff(enemy, effect, Value()).DamageTaken(damageTaken);
}

void SkillCardWeb::Describe(Fields& fields) {
    SkillCard::Describe(fields);
    fields.Within(0, LONGEST_SECONDS).Required(NAMED(extraSeconds));
    fields.Above(-100).Required(NAMED(attackSpeed, damageTaken));
    fields.Required(NAMED(webVfxTemplate));
}

void SkillCardWeb::Affect(Character& enemy) {
    const std::string effect = "Skill_Card_Web";
    // One length for the root and both changes, so they run out together.
    const float seconds = Value() + ExtraSeconds();
    enemy.ApplyRootEffect(effect, seconds, webVfxTemplate);
    if (Star() >= 2) Buff(enemy, effect, seconds).AttackSpeed(attackSpeed);
    if (Star() >= 4) Buff(enemy, effect, seconds).DamageTaken(damageTaken);
}

} // namespace game
