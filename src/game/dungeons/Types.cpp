/*
 * Registers the dungeon page, its tiles, its popups and the dungeon data types with the engine's
 * type registry.
 */
#include "engine/Types.h"
#include "game/dungeons/Dungeon.h"
#include "game/dungeons/DungeonInforPopup.h"
#include "game/dungeons/DungeonResultPopups.h"
#include "game/dungeons/DungeonState.h"
#include "game/dungeons/DungeonTypeUI.h"

namespace game {

// A new component or data type of this folder has to be added to one of these lists to be
// registered.
void RegisterDungeonTypes(TypeRegistry& types) {
    types.Add<Dungeon, DungeonChapterEnemyStatModifier, DungeonChapterInfor, DungeonKey>();
    types.Add<DungeonState, DungeonTypeUI, MainDungeonTypeUI>();
    types.Add<DungeonInforPopup, SkipDungeonButton, SkipDungeonPopup>();
    types.Add<DungeonLosePopup, DungeonWinPopup, PauseDungeonPopup>();
}

} // namespace game
