/*
 * Plays the cards that need a walkable point. UseSkillCard passes the point to the card's Place,
 * which spawns a unit or lays a zone and then starts it with Init or a routine. The zones keep a
 * pointer back to their card and read damage, star and templates through it when something enters,
 * so the card must outlive them. The tentacle differs: its weapons get their numbers once, when it
 * is placed.
 */
#include "game/skills/GroundCards.h"

#include "engine/navigation/NavigationGrid.h"
#include "game/battle/BattleController.h"
#include "game/core/AudioController.h"
#include "game/skills/Buff.h"
#include "game/skills/UseSkillCardButton.h"
#include "game/units/Ally.h"

namespace game {
namespace {

constexpr const char* POISON_ID = "Skill_Card_Poison_Poison_Zone";
constexpr float TENTACLE_RISING = 1, TENTACLE_SINKING = 1.067f;
// The fall and the life count from Init, the impact from the landing. Hits therefore end at 1.4 +
// 0.3 = 1.7 seconds, and the life of 2.2 must stay above that, with the rest left for the
// explosion to be seen.
constexpr float METEOR_FALLING = 1.4f, METEOR_IMPACT = 0.3f, METEOR_LIFE = 2.2f;

/// What the card plays on the tentacle, beside what every character plays.
using TentacleFigure = Puppet<"start", "idle", "end">;

/// The tentacle hosts it, so it ends with that life. While it rises and sinks it makes no decisions.
Routine LiveTentacle(Ally* tentacle, float lifespan) {
    const TentacleFigure figure(tentacle->skeletonAnimation.Get());
    tentacle->enabled = false;
    figure.Play<"start">(0, false);
    co_await Wait(TENTACLE_RISING);
    figure.Play<"idle">(0, true);
    tentacle->enabled = true;
    // Only this wait is the card's lifespan. With 10 seconds, Die comes 1 + 10 + 1.067 = 12.067
    // seconds after the start.
    co_await Wait(lifespan);
    tentacle->enabled = false;
    figure.Play<"end">(0, false);
    co_await Wait(TENTACLE_SINKING);
    tentacle->enabled = true;
    tentacle->Die();
}

} // namespace

void SkillCardOnGround::Describe(Fields& fields) {
    SkillCard::Describe(fields);
    fields.Required(NAMED(previewSkillCardObjectTemplate));
}

bool SkillCardOnGround::DragCondition(const Units&, const Units&, Vec2 point) const {
    // The nearest node decides, not the exact point; when there is no node at all the drop is
    // refused.
    const std::optional<GridNode> node = BATTLE->astarPath->NearestNode(point);
    return node && node->walkable;
}

float SkillCardOnGround::Damage() const {
    // A reference damage of 50 and a value of 120 give 60.
    return ReferenceDamage() * Value() / 100;
}

template <class Zone>
Zone& SkillCardOnGround::Lay(const Template<Zone>& zoneTemplate, Vec2 point) const {
    // Lay only places and scales the copy. The caller must still call Init, or the zone has no
    // card and does nothing.
    Zone& zone = Instantiate(*zoneTemplate, *BATTLE->vfxsTransform, point);
    zone.GetNode().scale = Size();
    return zone;
}

void SkillCardGreenTentacle::Describe(Fields& fields) {
    SkillCardOnGround::Describe(fields);
    fields.Within(0, LONGEST_SECONDS).Required(NAMED(lifespans));
    fields.Above(0, LARGEST_FACTOR).Required(NAMED(attackSpeedFactors));
    fields.Required(NAMED(greenTentacleTemplate));
    // The check below reaches into the template, so it waits until the fields are being bound.
    if (!fields.IsBinding()) return;
    TentacleFigure(greenTentacleTemplate->skeletonAnimation.Get()).CheckBound(fields);
}

std::string SkillCardGreenTentacle::GetEffectLocalizedText() const {
    return EffectText({{"x", Utilities::FloatText(Lifespan())}, {"y", ValueString()}, {"z", "1"}});
}

void SkillCardGreenTentacle::Place(Vec2 point) {
    Ally& tentacle = greenTentacleTemplate->Spawn<Ally>(point, *BATTLE->charactersTransform);
    // Damage replaces the template's own, while attack speed multiplies it: a base of 1.2 with a
    // factor of 1.5 becomes 1.8, within the weapon limits.
    for (Weapon* weapon : tentacle.weapons) {
        weapon->damage.ResetBaseValue(Damage(), 0, UNBOUNDED);
        weapon->attackSpeed.ResetBaseValue(weapon->attackSpeed.GetBaseValue() * ByStar(attackSpeedFactors),
                                           Weapon::MIN_ATTACK_SPEED, Weapon::MAX_ATTACK_SPEED);
    }
    tentacle.StartRoutine(LiveTentacle(&tentacle, Lifespan()));
}

void OnAttackHitEffectGreenTentacle::Describe(Fields& fields) {
    OnAttackHitAoe::Describe(fields);
    fields.Required(NAMED(skillCard));
}

void OnAttackHitEffectGreenTentacle::Active() {
    // The star is read at each blow; below two stars the splash is left out.
    if (skillCard->Star() >= 2) OnAttackHitAoe::Active();
}

void SkillCardMeteorite::Describe(Fields& fields) {
    SkillCardOnGround::Describe(fields);
    fields.Within(0, LONGEST_SECONDS).Required(NAMED(stunSeconds, fireZoneSeconds));
    fields.Within(0, 1).Required(NAMED(fireHealthShare));
    fields.Required(NAMED(meteoriteFallZoneTemplate, meteoriteFireZoneTemplate, stunVfxTemplate, burnVfxTemplate));
}

void SkillCardMeteorite::Place(Vec2 point) {
    Lay(meteoriteFallZoneTemplate, point).Init(*this);
}

void MeteoriteFallZone::Describe(Fields& fields) {
    fields.Required(NAMED(capsuleCollider2D, meteoriteBullet, meteoriteExplosion, impactSfx));
}

void MeteoriteFallZone::Init(const SkillCardMeteorite& card) {
    skillCardMeteorite = &card;
    // Boot has switched the collider off, so connecting here hits nobody until Land switches it
    // on.
    capsuleCollider2D->onEnter.Connect(this, &MeteoriteFallZone::OnColliderEnter);
    // The random start changes only the look of the fall. Both points are relative to the zone,
    // and the meteor comes down at the same spot whatever is drawn.
    const Vec2 sky(CosmeticRng().Range(-6.0f, 6.0f), 7.5f), ground(0, 0.2f);
    meteoriteBullet->at = sky;
    // The angle is measured from the vertical, hence x before y in atan2. From x = 6 the drop is
    // 7.5 - 0.2 = 7.3, which gives about -39.4 degrees; from straight above it gives 0.
    meteoriteBullet->rotation = -std::atan2(sky.x, sky.y - ground.y) / RADIANS_PER_DEGREE;
    tween::MoveLocal(*meteoriteBullet, ground, METEOR_FALLING).SetEase(Ease::InQuad).ThenCall(this, [this] { Land(); });
    After(METEOR_LIFE, [this] { GetNode().Destroy(); });
}

void MeteoriteFallZone::Land() {
    AUDIO->PlaySfx(impactSfx);
    meteoriteBullet->SetActive(false);
    meteoriteExplosion->SetActive(true);
    capsuleCollider2D->enabled = true;
    After(METEOR_IMPACT, [this] { capsuleCollider2D->enabled = false; });
    // The fire is laid beside this zone under the shared effects node, not beneath it, so it stays
    // when this node is destroyed.
    if (skillCardMeteorite->Star() >= 4)
        skillCardMeteorite->Lay(skillCardMeteorite->meteoriteFireZoneTemplate, Position()).Init(*skillCardMeteorite);
}

void MeteoriteFallZone::OnColliderEnter(const Collider& collider) {
    Character* enemy = EnemyStandingOn(collider);
    if (!enemy) return;
    // Damage is worked out at the hit, so a change in the reference damage during the fall counts.
    enemy->TakeDamage(skillCardMeteorite->Damage(), false);
    if (skillCardMeteorite->Star() >= 2)
        enemy->ApplyStunEffect(SkillCardMeteorite::EFFECT_ID, skillCardMeteorite->stunSeconds,
                               skillCardMeteorite->stunVfxTemplate);
}

void MeteoriteBurnZone::Init(const SkillCardMeteorite& card) {
    // Set before Open, because the enter handler reads the card.
    skillCardMeteorite = &card;
    Open(Side::Enemies, card.fireZoneSeconds);
}

RoutineHandle MeteoriteBurnZone::OnColliderEnter(Character& enemy) {
    const SkillCardMeteorite& card = *skillCardMeteorite;
    // This damage follows the victim and not the allies: a share of 0.05 takes 20 each tick from
    // an enemy with 400 maximum health.
    return enemy.ApplyTakeDamageOverTime(SkillCardMeteorite::EFFECT_ID, TICK_SECONDS, card.fireZoneSeconds,
                                         card.burnVfxTemplate, card.fireHealthShare * MaxHealth(enemy), false);
}

void SkillCardPoison::Describe(Fields& fields) {
    SkillCardOnGround::Describe(fields);
    fields.Within(0, LONGEST_SECONDS).Required(NAMED(zoneSeconds));
    fields.Within(0, 100).Required(NAMED(movementSpeedReductions));
    fields.Above(-100).Required(NAMED(damageTaken));
    fields.Required(NAMED(poisonZoneTemplate, poisonBugExplosion, poisonBugTemplate, poisonVfxTemplate));
}

std::string SkillCardPoison::GetEffectLocalizedText() const {
    return EffectText({{"x", Utilities::FloatText(zoneSeconds)},
                       {"y", ValueString()},
                       {"z", "1"},
                       {"w", Utilities::FloatText(PercentMovementSpeedReduced())}});
}

void SkillCardPoison::Place(Vec2 point) {
    Lay(poisonZoneTemplate, point).Init(*this);
}

void SkillCardPoison::SpawnBug(Vec2 position) const {
    Unit& bug = poisonBugTemplate->Spawn(position, *BATTLE->charactersTransform);
    // The explosion is placed at the position of attackTo, not at the bug's own.
    bug.onDie.Connect(this, [this, &bug] {
        Instantiate(*poisonBugExplosion, *BATTLE->vfxsTransform, bug.attackTo->Position()).Init();
    });
}

void PoisonZone::Init(const SkillCardPoison& card) {
    skillCardPoison = &card;
    Open(Side::Enemies, card.zoneSeconds);
}

RoutineHandle PoisonZone::OnColliderEnter(Character& enemy) {
    const SkillCardPoison& card = *skillCardPoison;
    // No time limit: these changes last until OnColliderExit removes them, which works by the same
    // id.
    const Buff whileInside(enemy, POISON_ID, UNBOUNDED);
    // The reduction is stored as a positive percent, so 30 is applied as -30.
    whileInside.MoveSpeed(-card.PercentMovementSpeedReduced());
    if (card.Star() >= 2) whileInside.DamageTaken(card.damageTaken);

    const RoutineHandle poison = enemy.ApplyTakeDamageOverTime(POISON_ID, TICK_SECONDS, card.zoneSeconds,
                                                               card.poisonVfxTemplate, card.Damage(), false);
    if (enemy.isDeath) return poison;
    // A bug appears only if this very poison is still on the enemy at its death and the battle is
    // still running. The handler holds the card and not the zone, so it does not need the zone to
    // be there still.
    enemy.onDie.Connect(&card, [&card, &enemy, poison] {
        if (card.Star() >= 4 && BATTLE->IsInProgress() && enemy.takeDamageEffect.Find(poison))
            card.SpawnBug(enemy.Position());
    });
    return poison;
}

void PoisonZone::OnColliderExit(Character& enemy) {
    // The id and the limits repeat those that Buff applied on entering; keep both sides alike. The
    // damage over time is not ended here.
    enemy.moveSpeed.RemoveTemporaryModifier(POISON_ID, Character::MIN_MOVE_SPEED, UNBOUNDED);
    enemy.damageAdjustment.RemoveTemporaryModifier(POISON_ID, Unit::MIN_DAMAGE_ADJUSTMENT, UNBOUNDED);
}

} // namespace game
