/*
 * Registers the concrete classes of the skill code with the type registry, grouped by the cards
 * they serve. SkillCardOnHost and TrackedZone are missing from the lists because their pure
 * virtual methods leave them abstract; the classes derived from them are entered instead.
 */
#include "engine/Types.h"
#include "game/skills/AllyCards.h"
#include "game/skills/EnemyCards.h"
#include "game/skills/GroundCards.h"
#include "game/skills/HostCards.h"
#include "game/skills/UseSkillCardButton.h"

namespace game {

void RegisterSkillTypes(TypeRegistry& types) {
    types.Add<PreviewSkillCardObject, UseSkillCardButton>();
    types.Add<BurnBlastZone, SkillCardBurn, SkillCardFreeze, SkillCardWeb>();
    types.Add<HealingPlantSprout, SkillCardHeal, SkillCardMeatSupply, SkillCardMysteriousClock, SkillCardSwing,
              SkillCardWindAura>();
    types.Add<DemonAuraFireZone, OnAttackHitEffectDemonAura, SkillCardDemonAura, SkillCardGigantificationRay>();
    types.Add<OnAttackHitEffectGreenTentacle, SkillCardGreenTentacle>();
    types.Add<MeteoriteBurnZone, MeteoriteFallZone, SkillCardMeteorite>();
    types.Add<PoisonBugExplosion, PoisonZone, SkillCardPoison>();
}

} // namespace game
