/*
 * Plays the cards that help the player's own side. SkillCardOnAllies takes a snapshot of the
 * allies and passes it to the card's Affect, which applies heals, sacrifices or timed buffs, with
 * extra effects unlocked by stars. The heal card can also plant a sprout, which calls back into
 * the card's HealOverTime for allies that enter it. SkillCardMysteriousClock takes no allies at
 * all: it gives food and shortens the cooldowns of the other buttons.
 */
#include "game/skills/AllyCards.h"

#include "engine/animation/Skeleton.h"
#include "game/battle/BattleController.h"
#include "game/effects/FloatingText.h"
#include "game/skills/Buff.h"
#include "game/skills/UseSkillCardButton.h"
#include "game/ui/UIController.h"
#include "game/units/Ally.h"
#include "game/units/BaseUnit.h"

namespace game {
namespace {

constexpr const char* HEAL_ID = "Skill_Card_Heal";
/// The sprout's animation: it grows, stands and wilts in three seconds.
constexpr float SPROUT_GROWN = 0.833f, SPROUT_WILTING = 2.1f, SPROUT_GONE = 3;

/// Without its blood and its puff of smoke.
void Sacrifice(Ally& ally) {
    // Both templates are emptied so that Die finds nothing to spawn, and put back afterwards, so
    // the ally object has to outlive the call.
    const Template<Vfx> blood = std::exchange(ally.bloodVfxTemplate, {}), puff = std::exchange(ally.dieVfxTemplate, {});
    ally.Die();
    ally.bloodVfxTemplate = blood;
    ally.dieVfxTemplate = puff;
}

} // namespace

bool SkillCardOnAllies::CanUseSkillCard(const Units& allies, const Units&, const Buttons&) const {
    return !allies.Snapshot<Ally>().empty();
}

void SkillCardOnAllies::UseSkillCard(const Units& allies, const Units&, const Buttons&) {
    // Keeps the promise that Affect never gets an empty list, which the front ally and the random
    // pick rely on. The vector is a separate list, so Affect can let allies die while it walks
    // through them.
    if (const std::vector<Ally*> taken = allies.Snapshot<Ally>(); !taken.empty()) Affect(taken);
}

void SkillCardHeal::Describe(Fields& fields) {
    SkillCard::Describe(fields);
    fields.Within(0, LONGEST_SECONDS).Required(NAMED(effectDuration));
    fields.Above(-100).Required(NAMED(damageTaken));
    fields.Within(0, 1).Required(NAMED(healOverTimeShare, sproutHealShare));
    fields.Required(NAMED(sproutTemplate, healVfxTemplate, healLoopVfxTemplate));
}

// With a maximum health of 200 and a share of 0.05, each tick restores 10. The sprout passes its
// own share and returns the handle to its zone.
RoutineHandle SkillCardHeal::HealOverTime(Character& ally, float share) const {
    return ally.ApplyHealOverTime(HEAL_ID, TICK_SECONDS, effectDuration, share * MaxHealth(ally), healLoopVfxTemplate);
}

void SkillCardHeal::Affect(const std::vector<Ally*>& allies) {
    for (Ally* ally : allies) {
        ally->SpawnVfx(healVfxTemplate);
        // Works on what is missing: at 80 of 200 health and a value of 50, the ally gets 60.
        ally->Heal((MaxHealth(*ally) - ally->health.GetCurrentValue()) * Value() / 100);
        Buff(*ally, HEAL_ID, effectDuration).DamageTaken(ByStar(damageTaken));
        if (Star() >= 2) HealOverTime(*ally, healOverTimeShare);
    }
    // One sprout for the whole card, at the place of a random ally.
    if (Star() >= 4) Instantiate(*sproutTemplate, *BATTLE->vfxsTransform, Rng().Pick(allies)->Position()).Init(*this);
}

void HealingPlantSprout::Describe(Fields& fields) {
    TrackedZone::Describe(fields);
    fields.Required(NAMED(skeletonAnimation));
}

void HealingPlantSprout::Init(const SkillCardHeal& card) {
    // Set before the zone opens, since OnColliderEnter dereferences it. Only the pointer is kept,
    // so the card must live at least as long as the sprout.
    skillCardHeal = &card;
    Open(Side::Allies, SPROUT_GONE);
    skeletonAnimation.Play<"start">(0, false);
    // Idle runs from 0.833 to 2.1 seconds, then the wilting fills the last 0.9 before the zone's 3
    // seconds are over.
    After(SPROUT_GROWN, [this] { skeletonAnimation.Play<"idle">(0, true); });
    After(SPROUT_WILTING, [this] { skeletonAnimation.Play<"end">(0, false); });
}

void SkillCardMeatSupply::Describe(Fields& fields) {
    SkillCard::Describe(fields);
    fields.Within(0, LARGEST_FOOD).Required(NAMED(foodLimits));
    fields.Within(0, 100).Required(NAMED(bonusFoodChance));
    fields.Required(NAMED(figureheadTemplate));
}

std::string SkillCardMeatSupply::GetEffectLocalizedText() const {
    return EffectText({{"x", ValueString()}, {"y", Utilities::FloatText(FoodLimit())}});
}

void SkillCardMeatSupply::Affect(const std::vector<Ally*>& allies) {
    // Spawned while the front ally still stands, to take its position. The list was made earlier,
    // so the figurehead is not sacrificed with the others.
    if (Star() >= 3) figureheadTemplate->Spawn(allies.front()->Position(), *BATTLE->charactersTransform);
    float total = 0;
    for (Ally* ally : allies) {
        // The cost and the floating text both need the ally, so they come before its sacrifice.
        const std::int64_t cost = ally->foodToSummon.GetCalculatedValue();
        // The star test comes first, so below four stars no random number is drawn. A won draw
        // adds exactly one food to this ally's cost.
        total += float(cost) + float(Star() >= 4 && Rng().Range(0, 100) < bonusFoodChance);
        UIC->ShowFloatingText(ally->center->GetNode(), *UIC->foodFloatingTextTemplate, fmt::format("+ {}", cost));
        Sacrifice(*ally);
    }
    // The percent and the limit apply to the sum, bonus included: costs of 10, 20 and 30 with two
    // bonuses make 62, a value of 50 turns that into 31, and a limit of 25 cuts it to 25.
    BATTLE->ChangeFood(Utilities::RoundTo<std::int64_t>(std::min(Value() * total / 100, FoodLimit())));
}

void SkillCardHaste::Describe(Fields& fields) {
    SkillCard::Describe(fields);
    fields.Within(0, LONGEST_SECONDS).Required(NAMED(effectDurations));
}

// The text takes two parameters: x is the card's value and y the seconds at the present star.
std::string SkillCardHaste::GetEffectLocalizedText() const {
    return EffectText({{"x", ValueString()}, {"y", Utilities::FloatText(EffectDuration())}});
}

void SkillCardSwing::Describe(Fields& fields) {
    SkillCardHaste::Describe(fields);
    fields.Within(0, 100).Required(NAMED(criticalRate));
    fields.AtLeast(0).Required(NAMED(meleeWeaponDamage));
    fields.Required(NAMED(swingVfxTemplate));
}

void SkillCardSwing::Affect(const std::vector<Ally*>& allies) {
    for (Ally* ally : allies) {
        // One target, id and duration for all the effects below. The star tests are cumulative, so
        // four stars keep the critical rate of two.
        const Buff buff(*ally, "Skill_Card_Swing", EffectDuration());
        buff.AttackSpeed(Value());
        buff.Show(swingVfxTemplate);
        if (Star() >= 2) buff.CriticalRate(criticalRate);
        if (Star() >= 4 && ally->attackType == CharacterAttackType::Melee) buff.WeaponDamage(meleeWeaponDamage);
    }
}

void SkillCardWindAura::Describe(Fields& fields) {
    SkillCardHaste::Describe(fields);
    fields.AtLeast(0).Required(NAMED(weaponDamage));
    fields.Above(-100).Required(NAMED(damageTaken));
    fields.Required(NAMED(windAuraVfxTemplate));
}

void SkillCardWindAura::Affect(const std::vector<Ally*>& allies) {
    for (Ally* ally : allies) {
        const Buff buff(*ally, "SKill_Card_Wind_Aura", EffectDuration());
        buff.Show(windAuraVfxTemplate);
        buff.MoveSpeed(Value());
        if (Star() >= 2) buff.WeaponDamage(weaponDamage);
        // A single figure for the card, where SkillCardHeal picks its damage taken by star.
        if (Star() >= 4) buff.DamageTaken(damageTaken);
    }
}

void SkillCardMysteriousClock::Describe(Fields& fields) {
    SkillCard::Describe(fields);
    fields.Within(0, LARGEST_FOOD).Required(NAMED(foods));
    fields.Within(0, 100).Required(NAMED(luckyCutChances));
    fields.Within(0, LONGEST_SECONDS).Required(NAMED(luckyCuts));
    fields.Required(NAMED(clockVfxTemplate));
}

// Another button must be cooling down, or there would be nothing to shorten. The card's own button
// does not count, matching the one that UseSkillCard skips.
bool SkillCardMysteriousClock::CanUseSkillCard(const Units&, const Units&, const Buttons& buttons) const {
    return std::ranges::any_of(buttons, [this](const UseSkillCardButton* button) {
        return button->skillCard != this && button->cooldownTime > 0;
    });
}

void SkillCardMysteriousClock::UseSkillCard(const Units&, const Units&, const Buttons& buttons) {
    BATTLE->baseAlly->SpawnVfx(clockVfxTemplate);
    // Given once for each use, however many buttons are cooling down.
    BATTLE->ChangeFood(ByStar(foods));
    for (UseSkillCardButton* button : buttons)
        if (button->skillCard != this) button->ReducedCooldownTime(DrawCut());
}

// Called once for each button, so luck can differ between them. With a value of 5, a chance of 20
// and a lucky cut of 3, a button gets 5 seconds, or 8 in about one draw of five. A chance of 0
// skips the draw.
float SkillCardMysteriousClock::DrawCut() const {
    const float chance = ByStar(luckyCutChances);
    return Value() + (chance > 0 && Rng().Range(0, 100) < chance ? ByStar(luckyCuts) : 0);
}

} // namespace game
