#include "engine/Types.h"
#include "game/battle/BattleController.h"

namespace game {

void RegisterBattleTypes(TypeRegistry& types) {
    types.Add<BattleController>();
}

} // namespace game
