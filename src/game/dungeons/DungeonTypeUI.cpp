/*
 * Builds the dungeon page's tiles and keeps their key counts current. A group makes one tile for
 * each of its dungeons and initialises it, and the tile then listens for changes of its dungeon's
 * key until it is deactivated. Opening the popup from a tile first stores the dungeon's id in the
 * dungeon state.
 */
#include "game/dungeons/DungeonTypeUI.h"

#include "game/dungeons/Dungeon.h"
#include "game/dungeons/DungeonInforPopup.h"
#include "game/dungeons/DungeonState.h"
#include "game/ui/GameStateController.h"
#include "game/ui/PopupController.h"
#include "game/ui/UIStatus.h"
#include "game/unlocks/UnlockCondition.h"

namespace game {
namespace {
constexpr float SECONDS_BETWEEN_TILES = 0.03f;
}

void DungeonTypeUI::Describe(Fields& fields) {
    fields.Required(NAMED(dungeonLock, dungeonOpen, backgroundImage, keyIconImage, dungeonNameText, keyAmountText, keys,
                          timelineOpenText));
    fields.Action("OpenDungeonPopup", &DungeonTypeUI::OpenDungeonPopup);
}

void DungeonTypeUI::OnDeactivated() {
    // A tile can be deactivated before Init has given it a dungeon, and then there is no listener
    // to remove.
    if (dungeon) EventBus::StopListening(dungeon->key->KeyChangeEvent(), this, &DungeonTypeUI::ShowKeys);
}

void DungeonTypeUI::Init(const Dungeon& shownDungeon, float revealDelay) {
    dungeon = &shownDungeon;
    GetNode().name += std::to_string(dungeon->id);
    const bool unlocked = dungeon->unlockCondition->Unlocked();
    dungeonLock->SetActive(!unlocked);
    dungeonOpen->SetActive(unlocked);
    // When the condition gives no reason, the text stays as the template has it.
    if (const auto reason = dungeon->unlockCondition->NotificationLocalizedTextInfor())
        Utilities::SetLocalizedText(*timelineOpenText, *reason);
    dungeonNameText->SetTerm(dungeon->nameLocalizedString);
    keyIconImage->sprite = dungeon->key->iconSprite;
    // The listener reports only later changes, so the first count is shown by hand.
    ShowKeys();
    EventBus::StartListening(dungeon->key->KeyChangeEvent(), this, &DungeonTypeUI::ShowKeys);

    backgroundImage->sprite = dungeon->backgroundSprite;
    backgroundImage->SetActive(false);
    AfterRealtime(revealDelay, [this] { backgroundImage->SetActive(true); });
}

void DungeonTypeUI::ShowKeys() {
    dungeon->key->ShowOn(*keyAmountText, *keys);
}

void DungeonTypeUI::OpenDungeonPopup() {
    GAME_STATE->dungeonState->dungeonIndex = dungeon->id;
    POPUP->ShowPopup(POPUP->dungeonInforPopup).Init(*dungeon);
}

void MainDungeonTypeUI::Describe(Fields& fields) {
    fields.Required(NAMED(dungeonUIGroupTransform));
    fields.Unique().Required(NAMED(dungeons));
}

void MainDungeonTypeUI::Init(const DungeonTypeUI& tileTemplate) {
    // The delay grows with the index: the first tile shows its picture after 0 seconds, the third
    // after 2 * 0.03 = 0.06.
    for (std::size_t i = 0; i < dungeons.size(); ++i)
        Instantiate(tileTemplate, *dungeonUIGroupTransform).Init(*dungeons[i], float(i) * SECONDS_BETWEEN_TILES);
}

} // namespace game
