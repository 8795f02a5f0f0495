/*
 * Plays the cards that are dropped on one ally. HostUnder picks the ally both while dragging, to
 * mark it, and on release, to pass it to the card's Affect, so the marked ally and the affected
 * one follow the same rule. Demon Aura spawns a companion whose attacks slow, splash and erupt as
 * stars rise; the ray enlarges the host, changes its stats and listens to its attacks. Both work
 * partly through handlers on attack points, which read the card's star again at each hit.
 */
#include "game/skills/HostCards.h"

#include "engine/animation/Skeleton.h"
#include "game/battle/BattleController.h"
#include "game/skills/Buff.h"
#include "game/skills/UseSkillCardButton.h"
#include "game/units/Ally.h"
#include "game/weapons/WeaponAttackPoint.h"

namespace game {
namespace {
constexpr const char* RAY_ID = "Skill_Card_Gigantification_Ray";
} // namespace

bool SkillCardOnHost::CanUseSkillCard(const Units& allies, const Units&, const Buttons&) const {
    return std::ranges::any_of(allies.Snapshot<Ally>(), [this](const Ally* ally) { return IsEligible(*ally); });
}

Ally* SkillCardOnHost::HostUnder(const Units& allies, Vec2 point) const {
    const auto distance = [&](const Ally* ally) { return glm::distance(ally->center->Position(), point); };
    Ally* host = nullptr;
    // Several allies may lie under the point, and the one with the nearest center wins. On equal
    // distance the earlier one stays, because the comparison is strict.
    for (Ally* ally : allies.Snapshot<Ally>())
        if (IsEligible(*ally) && ally->center->triggerReference->trigger->Contains(point) &&
            (!host || distance(ally) < distance(host)))
            host = ally;
    return host;
}

void SkillCardOnHost::OnDrag(const Units& allies, const Units&, Vec2 point) {
    const Ally* host = HostUnder(allies, point);
    // Each ally is set on every drag, so the mark leaves the previous host by itself, and with no
    // host all marks go.
    for (Ally* ally : allies.Snapshot<Ally>())
        ally == host ? ally->SpawnSelectedObject() : ally->DespawnSelectedObject();
}

void SkillCardOnHost::OnMouseUp(const Units& allies, const Units&, Vec2) {
    // Clears every mark wherever the release happens, including a drop that finds no host.
    for (Ally* ally : allies.Snapshot<Ally>()) ally->DespawnSelectedObject();
}

void SkillCardOnHost::UseSkillCard(const Units& allies, const Units&, const Buttons&, Vec2 point) {
    if (Ally* host = HostUnder(allies, point)) Affect(*host);
}

void SkillCardDemonAura::Describe(Fields& fields) {
    SkillCard::Describe(fields);
    fields.Within(0, LONGEST_SECONDS).Required(NAMED(effectDurations, slowSeconds));
    fields.Above(-100).Required(NAMED(damageAdjustments, slowMoveSpeed));
    fields.Within(0, LAYOUT_REACH).Required(NAMED(attackRanges));
    fields.Above(0, LARGEST_FACTOR).Required(NAMED(attackSpeedFactor));
    fields.Within(0, LONGEST_SECONDS).Required(NAMED(eruptionStunSeconds, fireZoneSeconds));
    fields.Within(0, 1).Required(NAMED(fireDamageShare));
    fields.Required(NAMED(previewSkillCardObjectTemplates, demonAllyTemplate));
    // Stars count from 0, so a highest star of 4 needs five templates.
    fields.Check(std::ssize(previewSkillCardObjectTemplates) > MaxStar(), "previewSkillCardObjectTemplates",
                 "one is needed for each star");
}

std::string SkillCardDemonAura::GetEffectLocalizedText() const {
    return EffectText({{"x", Utilities::FloatText(EffectDuration())},
                       {"a", Utilities::FloatText(DamageAdjustment())},
                       {"y", ValueString()},
                       {"z", "1"}});
}

bool SkillCardDemonAura::IsEligible(const Ally& ally) const {
    return ally.attackType == CharacterAttackType::Melee && !ally.IsImmovableCharacter() && ally.isTargetableUnit;
}

void SkillCardDemonAura::Affect(Ally& host) {
    Ally& demon =
        demonAllyTemplate->Spawn<Ally>(host.bottom->Position(), *BATTLE->charactersTransform, EffectDuration());
    // The setting is a positive reduction: 20 lowers the host's damage adjustment by 20 points for
    // as long as the demon is meant to stay.
    Buff(host, EFFECT_ID, EffectDuration()).DamageTaken(-DamageAdjustment());
    // Being listed here lets other effects on the host reach the demon, as the ray's growth does.
    // The death handler takes it out again, so the list keeps no pointer to a dead demon.
    host.assistCharacters.emplace_back(demon);
    demon.onDie.Connect(Guard(&host, [&host, &demon] { std::erase(host.assistCharacters, &demon); }));
    demon.skeletonAnimation->skin = std::to_string(Star());

    for (Weapon* weapon : demon.weapons) {
        // Scaled from the host's weapon, not from the reference damage: 60 with a value of 50
        // gives 30. It is set once, so later changes to the host's damage do not reach the demon.
        weapon->damage.ResetBaseValue(host.MaxWeaponDamage() * Value() / 100, 0, UNBOUNDED);
        weapon->attackRange.ResetBaseValue(ByStar(attackRanges), 0, UNBOUNDED);
        // Damage and range are set at any star; the faster attacks and the slow on hit need two.
        if (Star() < 2) continue;
        weapon->attackSpeed.ResetBaseValue(weapon->attackSpeed.GetBaseValue() * attackSpeedFactor,
                                           Weapon::MIN_ATTACK_SPEED, Weapon::MAX_ATTACK_SPEED);
        for (WeaponAttackPoint* point : weapon->attackPoints)
            point->onAttackHit.Connect(this, &SkillCardDemonAura::DemonAllyOnAttackEffect);
    }
}

void SkillCardDemonAura::DemonAllyOnAttackEffect(Weapon*, Unit* unitTarget) {
    // A target that is not a Character has no move speed to slow and is passed over.
    if (auto* target = dynamic_cast<Character*>(unitTarget))
        Buff(*target, EFFECT_ID, slowSeconds).MoveSpeed(slowMoveSpeed);
}

void DemonAuraFireZone::Describe(Fields& fields) {
    TrackedZone::Describe(fields);
    fields.Required(NAMED(skillCardDemonAura, burnVfxTemplate));
}

void DemonAuraFireZone::Init() {
    // The size and the card's seconds come from the bound card, so unlike the other zones this
    // Init takes no argument.
    GetNode().scale = skillCardDemonAura->Size();
    Open(Side::Enemies, skillCardDemonAura->fireZoneSeconds);
}

RoutineHandle DemonAuraFireZone::OnColliderEnter(Character& enemy) {
    const SkillCardDemonAura& card = *skillCardDemonAura;
    // A reference damage of 50, a damage percent of 80 and a share of 0.25 give 50 * 0.8 * 0.25 =
    // 10 each tick.
    const float damage = ReferenceDamage() * (card.DamagePercent() / 100) * card.fireDamageShare;
    return enemy.ApplyTakeDamageOverTime(SkillCardDemonAura::EFFECT_ID, TICK_SECONDS, card.fireZoneSeconds,
                                         burnVfxTemplate, damage, false);
}

void OnAttackHitEffectDemonAura::Describe(Fields& fields) {
    OnAttackHitSplash::Describe(fields);
    fields.Required(NAMED(skillCard, demonAuraFireZoneSpawnTransform, attackCollider2d, stunVfxTemplate,
                          demonAuraFireZoneTemplate));
}

void OnAttackHitEffectDemonAura::Init(Weapon* weapon, HitTarget target) {
    OnAttackHitSplash::Init(weapon, target);
    // Makes the eruption available again, once for each Init.
    activeStar4Effect = false;
}

void OnAttackHitEffectDemonAura::Active() {
    if (skillCard->Star() < 3) return;
    // The exchange returns the old flag and sets it, so the first call at four stars erupts and
    // later ones do not. Below four stars it is not reached, and the eruption stays unspent.
    const bool erupts = skillCard->Star() >= 4 && !std::exchange(activeStar4Effect, true);
    // Read before the splash, so nothing that the hits set off can move the place of the fire.
    const Vec2 ground = demonAuraFireZoneSpawnTransform->Position();
    Splash(*attackCollider2d, [&](Character& enemy) {
        if (erupts)
            enemy.ApplyStunEffect(SkillCardDemonAura::EFFECT_ID, skillCard->eruptionStunSeconds, stunVfxTemplate);
    });
    if (erupts) Instantiate(*demonAuraFireZoneTemplate, *BATTLE->vfxsTransform, ground).Init();
}

void SkillCardGigantificationRay::Describe(Fields& fields) {
    SkillCard::Describe(fields);
    fields.Above(-100).Required(NAMED(growths, healthBonuses, moveSpeeds, attackSpeeds, damageTaken, weaponDamages));
    fields.Within(0, LONGEST_SECONDS).Required(NAMED(immunitySeconds, stunSeconds));
    fields.Within(0, LAYOUT_REACH).Required(NAMED(splashRadius));
    fields.Within(0, 1).Required(NAMED(splashShare));
    fields.Within(0, 100).Required(NAMED(stunChance));
    fields.Required(NAMED(previewSkillCardObjectTemplate, rayVfxTemplate, stunVfxTemplate, star3HitVfxTemplate));
}

std::string SkillCardGigantificationRay::GetEffectLocalizedText() const {
    return EffectText({{"a", Utilities::FloatText(ByStar(growths))},
                       {"b", ValueString()},
                       {"c", Utilities::FloatText(ByStar(healthBonuses))},
                       // Taken from zero, so that no slowdown reads 0 and not -0.
                       {"d", Utilities::FloatText(0 - ByStar(moveSpeeds))},
                       {"e", Utilities::FloatText(0 - ByStar(attackSpeeds))}});
}

void SkillCardGigantificationRay::Affect(Ally& host) {
    const float growth = ByStar(growths);
    host.SpawnVfx(rayVfxTemplate);
    host.ScaleOverTime(RAY_ID, growth, Value(), ModifierType::PercentAdd);
    // Companions only grow along with the host; the health and stat changes below are the host's
    // alone. Entries can be null.
    for (Character* companion : host.assistCharacters)
        if (companion) companion->ScaleOverTime(RAY_ID, growth, Value(), ModifierType::PercentAdd);

    // Runs when the health bonus ends. Reducing by 0 is done for the limits: with the maximum back
    // at 100, a current health of 130 is cut to 100, while 80 stays 80.
    const auto shrink = [this, &host] {
        host.health.ReduceCurrentValue(0, 0, MaxHealth(host));
        SetSplashing(host, false);
    };
    // This modifier alone carries the callback, so its end also stops the splashing.
    host.AddStatTemporaryModifier(host.health, RAY_ID, ByStar(healthBonuses), Value(), 0, UNBOUNDED, true,
                                  ModifierType::PercentAdd, shrink);

    const Buff buff(host, RAY_ID, Value());
    buff.MoveSpeed(ByStar(moveSpeeds));
    buff.AttackSpeed(ByStar(attackSpeeds));
    buff.DamageTaken(ByStar(damageTaken));
    buff.WeaponDamage(ByStar(weaponDamages));
    SetSplashing(host, true);
    // Immunity has its own length and may end before or after the growth.
    if (Star() >= 1) host.ApplyCrowdControlImmunityEffect(RAY_ID, immunitySeconds, {});
}

void SkillCardGigantificationRay::SetSplashing(Ally& host, bool splashing) {
    for (const Weapon* weapon : host.weapons) {
        for (WeaponAttackPoint* point : weapon->attackPoints) {
            // Disconnecting first, even when switching on, keeps one handler on each point;
            // playing the card twice on a host would otherwise splash twice for each hit.
            point->onAttackHit.Disconnect(this);
            if (splashing) point->onAttackHit.Connect(this, &SkillCardGigantificationRay::OnAttackHit);
        }
    }
}

void SkillCardGigantificationRay::OnAttackHit(Weapon* weaponAttack, Unit* unitTarget) {
    // The handler is connected at any star, so the star is tested here, for the splash and the
    // stun alike.
    if (Star() < 3 || !weaponAttack || !unitTarget) return;
    const Vec2 impact = unitTarget->center->Position();
    for (Character* enemy : weaponAttack->Enemies().Snapshot<Character>()) {
        // The target has already taken the blow itself. An enemy exactly at the radius is still
        // hit.
        if (enemy == unitTarget || enemy->isDeath || glm::distance(enemy->center->Position(), impact) > splashRadius)
            continue;
        // Asked for again with each enemy, so amount and critical flag belong to that enemy's hit.
        // An amount of 40 with a share of 0.5 takes 20.
        const DamageInfor hit = weaponAttack->GetTotalDamage();
        enemy->TakeDamage(hit.amount * splashShare, hit.isCritical);
        enemy->SpawnVfx(star3HitVfxTemplate);
    }
    // Only the struck target can be stunned, not its neighbours. A chance of 25 passes for draws
    // from 0 to 24; 0 never passes and 100 always does.
    if (auto* target = dynamic_cast<Character*>(unitTarget); target && Rng().Range(0, 99) < stunChance)
        target->ApplyStunEffect(RAY_ID, stunSeconds, stunVfxTemplate);
}

} // namespace game
