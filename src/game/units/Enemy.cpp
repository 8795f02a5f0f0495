/*
 * Puts a character on the enemy's side, and at the end of the battle counts it among the losers
 * only if the status is Win.
 */
#include "game/units/Enemy.h"

#include "game/battle/BattleController.h"

namespace game {

void Enemy::Describe(Fields& fields) {
    Character::Describe(fields);
    fields.Optional(NAMED(lootItems));
}

void Enemy::Init() {
    Character::Init();
    TakeSide(BATTLE->enemies, BATTLE->allies);
    GetNode().mirrored = true;
    for (LootItem& loot : lootItems) loot.Init(*this);
    // Comes after TakeSide, so skills and weapons find the side lists already set.
    InitSkillsAndWeapons();
    MeetSupportCard(BATTLE->enemies, BATTLE->allies);
}

void Enemy::OnBattleFinish() {
    Character::OnBattleFinish();
    EndBattle(BATTLE->status != BattleStatus::Win);
}

} // namespace game
