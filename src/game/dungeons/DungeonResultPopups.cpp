#include "game/dungeons/DungeonResultPopups.h"

#include "game/core/DataController.h"
#include "game/core/SceneTransitionController.h"
#include "game/dungeons/Dungeon.h"
#include "game/ui/RewardObject.h"

namespace game {
namespace {
constexpr float SECONDS_BEFORE_LEAVING = 2;
} // namespace

void DungeonWinPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Required(NAMED(exitButton, rewardsTransformParent, rewardObjectTemplate));
    fields.Action("OnCollect", &DungeonWinPopup::OnCollect);
}

void DungeonWinPopup::Init(int dungeonId, int dungeonChapter) {
    exitButton->SetInteractable(false);
    rewardsTransformParent->DestroyChildren();
    const std::vector<ItemStack>& rewards = DATA->dungeons.at(dungeonId)->chaptersInfor.at(dungeonChapter)->rewards;
    std::vector<RewardObject*> tiles;
    for (const ItemStack& reward : rewards) {
        tiles.push_back(&Instantiate(*rewardObjectTemplate, *rewardsTransformParent));
        tiles.back()->Init(reward, true, false);
    }
    // Paid in the frame of the win, with the spent key and the next chapter, so that no quit can come between; the
    // icons of the currencies leave their tiles only once the popup is there to show where they come from.
    for (const ItemStack& reward : rewards) reward.Grant(nullptr, "dungeon_win");
    for (std::size_t k = 0; k < rewards.size(); ++k)
        tiles[k]->AfterRealtime(OPEN_SECONDS, [tile = tiles[k], item = rewards[k].item] {
            item->Add(0, &tile->GetNode(), nullptr, {}, "");
        });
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
