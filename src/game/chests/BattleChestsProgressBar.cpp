/*
 * Shows a battle's chests as a row beside a slider and handles the clicks on them. The bar spawns
 * one pooled object for each chest, and a click goes through the bar's handler, which may move the
 * slider, to the object, which pays out a ready chest or opens the bubble. What a chest looks like
 * and what a click does both follow from its stored flags.
 */
#include "game/chests/BattleChestsProgressBar.h"

#include "engine/animation/Skeleton.h"
#include "game/chests/BattleChest.h"
#include "game/core/AudioController.h"
#include "game/ui/PopupController.h"
#include "game/ui/RewardObject.h"

namespace game {
namespace {
constexpr float OPEN_SECONDS = 1;
constexpr float SECONDS_BETWEEN_CHESTS = 0.05f;
constexpr float SLIDE_SECONDS = 0.5f;
} // namespace

void BattleChestInforPopup::Describe(Fields& fields) {
    MiniPopup::Describe(fields);
    fields.Required(NAMED(boxObject, rewardsGroupTransform, rewardObjectTemplate));
}

void BattleChestInforPopup::Init(const BattleChest& battleChest, const Node& boxTransform) {
    boxObject->SetPosition(boxTransform.Position());
    // Rows left by an earlier Init go first, or they would be listed along with this chest's
    // rewards.
    rewardsGroupTransform->DestroyChildren();
    for (const ItemStack& reward : battleChest.rewards)
        Instantiate(*rewardObjectTemplate, *rewardsGroupTransform)
            .Init(reward, battleChest.Collected(), battleChest.Collected());
}

void BattleChestInforObject::Describe(Fields& fields) {
    fields.Required(NAMED(notificationIconObject, chestButton, descriptionText, chestSkeletonGraphic, openSfx));
}

void BattleChestInforObject::Init(const BattleChest& chest) {
    battleChest = &chest;
    notificationIconObject->SetActive(chest.IsReady());
    Utilities::SetLocalizedText(*descriptionText, chest.descriptionLocalizedTextInfor);
    // An opened chest still shows what it held, marked collected.
    chestButton->SetInteractable(true);
    if (chest.Collected())
        chestSkeletonGraphic.Play<"end">(0, true);
    else if (chest.CanCollect())
        chestSkeletonGraphic.Play<"idle">(0, true);
    else
        chestSkeletonGraphic.Play<"close">(0, true);
}

void BattleChestInforObject::OnClickChest() {
    if (battleChest->IsReady()) {
        AUDIO->PlaySfx(openSfx);
        chestSkeletonGraphic.Play<"open">(0, false);
        // The opening has 1 second to play before the opened look takes over.
        After(OPEN_SECONDS, [this] { chestSkeletonGraphic.Play<"end">(0, true); });
        for (const ItemStack& reward : battleChest->rewards)
            reward.Grant(&chestButton->GetNode(), "collect_battle_chest");
        // From here IsReady is false, so another click shows the bubble instead of paying again.
        battleChest->SetCollected(true);
        notificationIconObject->SetActive(false);
        return;
    }
    BattleChestInforPopup& popup = POPUP->ShowPopup(POPUP->battleChestInforPopup);
    popup.Init(*battleChest, chestButton->GetNode());
    chestButton->SetInteractable(false);
    popup.onClose.Connect(Guard(this, [this] { chestButton->SetInteractable(true); }));
}

void BattleChestsProgressBar::Describe(Fields& fields) {
    fields.Required(NAMED(chestsGroup, progressSlider, chestInforObjectTemplate));
}

void BattleChestsProgressBar::Init(const std::vector<BattleChest*>& battleChests) {
    for (Node* shown : chestsGroup->Children()) pool::Despawn(*shown);
    int lastOpened = -1;
    for (int i = 0; i < std::ssize(battleChests); ++i) {
        const BattleChest& chest = *battleChests[i];
        // The highest opened index counts, even past unopened chests: with chests 0 and 2 opened
        // it is 2.
        if (chest.Collected()) lastOpened = i;
        BattleChestInforObject& object = pool::Spawn(*chestInforObjectTemplate, *chestsGroup);
        object.GetNode().name = chestInforObjectTemplate->GetNode().name + std::to_string(i);
        object.Init(chest);
        // A pooled object may still carry the handler of an earlier Init, and one click would then
        // run both.
        object.chestButton->onClick.Clear();
        // IsReady is asked before OnClickChest, which marks the chest collected. The slider only
        // moves forward: opening chest 1 when it stands at 3 leaves it there.
        object.chestButton->onClick.Connect(this, [this, i, &chest, &object] {
            if (chest.IsReady() && progressSlider->Value() < float(i))
                progressSlider->TweenValue(float(i), SLIDE_SECONDS);
            object.OnClickChest();
        });
        object.SetActive(false);
        // The chests appear one after another, the fourth 0.15 seconds after the first.
        object.AfterRealtime(float(i) * SECONDS_BETWEEN_CHESTS, [&object] { object.SetActive(true); });
    }
    // A slide still running from an earlier click would overwrite the value set below.
    tween::KillAll(*progressSlider);
    // Values are chest indices: with four chests, the first two opened, the maximum is 3 and the
    // value 1.
    progressSlider->SetMaxValue(float(battleChests.size()) - 1);
    progressSlider->SetValue(float(lastOpened));
}

} // namespace game
