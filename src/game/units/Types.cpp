/*
 * Adds the unit, health bar, marker and skill types to the registry; BaseUnit, Character and
 * HealthBar, which serve as bases for listed types, are not added themselves.
 */
#include "engine/Types.h"
#include "game/units/Ally.h"
#include "game/units/BaseUnit.h"
#include "game/units/CharacterSelected.h"
#include "game/units/Enemy.h"
#include "game/units/skills/CharacterSkillDevastatingRoar.h"
#include "game/units/skills/DeclaredSkills.h"

namespace game {

void RegisterUnitTypes(TypeRegistry& types) {
    types.Add<Unit, UnitPoint, UnitTriggerReference, NormalHealthBar, BossHealthBar>();
    types.Add<BaseAlly, BaseEnemy, UnitSpriteRenderer, Ally, Enemy, CharacterSelected>();
    types.Add<CharacterSkillDevastatingRoar, UseManaCharacterSkill>();
    types.Add<CharacterSkillBerserker, CharacterSkillFusrodah, CharacterSkillGrenade, CharacterSkillPenetratingAmmo>();
    types.Add<CharacterSkillRoyaleSpirit, CharacterSkillStickyPotion, CharacterSkillStickyPotionZone>();
}

} // namespace game
