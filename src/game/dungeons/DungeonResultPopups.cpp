#include "game/dungeons/DungeonResultPopups.h"

#include "game/core/DataController.h"
#include "game/core/SceneTransitionController.h"
#include "game/dungeons/Dungeon.h"
#include "game/ui/RewardObject.h"

namespace game {
namespace {
constexpr float SECONDS_BEFORE_LEAVING = 2;
}

void DungeonWinPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Required(NAMED(exitButton, rewardsTransformParent, rewardObjectTemplate));
    fields.Action("OnCollect", &DungeonWinPopup::OnCollect);
}

void DungeonWinPopup::Init(int dungeonId, int dungeonChapter) {
    exitButton->SetInteractable(false);
    rewardsTransformParent->DestroyChildren();
    for (const ItemStack& reward : DATA->dungeons.at(dungeonId)->chaptersInfor.at(dungeonChapter)->rewards) {
        RewardObject& tile = Instantiate(*rewardObjectTemplate, *rewardsTransformParent);
        tile.Init(reward, true, false);
        tile.AfterRealtime(OPEN_SECONDS, [&tile, &reward] { reward.Grant(&tile.GetNode(), "dungeon_win"); });
    }
    AfterRealtime(SECONDS_BEFORE_LEAVING, [this] { exitButton->SetInteractable(true); });
}

void DungeonWinPopup::OnCollect() {
    if (IsClosing()) return;
    Close();
    SCENE_TRANSITION->LoadScene("Game");
}

void DungeonLosePopup::Close() {
    if (IsClosing()) return;
    BigPopup::Close();
    SCENE_TRANSITION->LoadScene("Game");
}

void PauseDungeonPopup::Describe(Fields& fields) {
    PauseBattlePopup::Describe(fields);
    fields.Action("OnEndDungeon", &PauseDungeonPopup::OnEndDungeon);
}

} // namespace game
