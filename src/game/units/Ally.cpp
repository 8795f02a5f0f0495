/*
 * Fits the shared character life cycle to the player's side: Init and OnBattleFinish run the base
 * step first, and the battle's allies are passed ahead of its enemies.
 */
#include "game/units/Ally.h"

#include "game/battle/BattleController.h"

namespace game {

void Ally::Describe(Fields& fields) {
    Character::Describe(fields);
    fields.Required(NAMED(price));
    fields.AtLeast(0).Required(NAMED(foodToSummon));
    fields.Optional(NAMED(nameLocalizedString));
}

void Ally::Init() {
    Character::Init();
    TakeSide(BATTLE->allies, BATTLE->enemies);
    InitSkillsAndWeapons();
    MeetSupportCard(BATTLE->allies, BATTLE->enemies);
}

void Ally::OnBattleFinish() {
    Character::OnBattleFinish();
    // Passes true for every status other than Lose.
    EndBattle(BATTLE->status != BattleStatus::Lose);
}

} // namespace game
