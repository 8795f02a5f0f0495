/*
 * Binds the chests' fields from data, where the attack chest adds a percentage held within 0 to
 * 100.
 */
#include "game/chests/BattleChest.h"

namespace game {

void BattleChest::Describe(Fields& fields) {
    fields.Required(NAMED(id, descriptionLocalizedTextInfor, rewards));
}

void BattleChestAttackBase::Describe(Fields& fields) {
    BattleChest::Describe(fields);
    fields.Within(0, 100).Required(NAMED(baseHealthPercent));
}

} // namespace game
