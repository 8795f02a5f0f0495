#include "game/battle/BattleController.h"

namespace game {

void BattleController::Describe(Fields& fields) {
    fields.Required(NAMED(mapsTransform, basesTransform, charactersTransform, projectilesTransform, itemsDropTransform,
                          vfxsTransform));
}

} // namespace game
