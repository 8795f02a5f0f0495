/*
 * Runs the popup in which a player picks a dungeon chapter and enters or skips it. Init binds a
 * dungeon and listens for its key event, ShowKeys refreshes the ways to enter, and OnChangeChapter
 * redraws whatever depends on the chosen chapter. Starting hands the chapter to DungeonState,
 * which runs the battle, while skipping goes through SkipDungeonPopup and its ad. Keys, ad entries
 * and progress live in Dungeon, so both popups work on the same stored counts.
 */
#include "game/dungeons/DungeonInforPopup.h"

#include "game/ads/AdsController.h"
#include "game/analytics/ZelkController.h"
#include "game/dungeons/Dungeon.h"
#include "game/dungeons/DungeonState.h"
#include "game/ui/GameStateController.h"
#include "game/ui/PopupController.h"
#include "game/ui/RewardObject.h"
#include "game/ui/UIController.h"
#include "game/ui/UIStatus.h"
#include "game/unlocks/UnlockCondition.h"

namespace game {

void SkipDungeonButton::Describe(Fields& fields) {
    fields.Required(NAMED(unlockCondition, buttonStatus, skipConditionLocalizedString));
}

void SkipDungeonButton::Init(const Dungeon& dungeon, int chapter) {
    // The button is hidden while the feature is locked; once unlocked it stays visible and only
    // its status tells whether this chapter can be skipped.
    SetActive(unlockCondition->Unlocked());
    buttonStatus->Init(dungeon.CanSkip(chapter));
}

void SkipDungeonButton::ShowNotice() const {
    // A locked feature explains itself through its condition. Otherwise the shared text has to
    // cover both causes: the chapter is not completed, or neither key nor ad entry is left.
    unlockCondition->Unlocked() ? UIC->ShowNotificationBar(skipConditionLocalizedString)
                                : unlockCondition->ShowNotification();
}

void SkipDungeonPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Required(NAMED(confirmButton));
    fields.Action("OnConfirm", &SkipDungeonPopup::OnConfirm);
}

void SkipDungeonPopup::Init(const Dungeon& skippedDungeon, int skippedChapter) {
    dungeon = &skippedDungeon;
    chapterIndex = skippedChapter;
}

void SkipDungeonPopup::OnConfirm() {
    const std::string placement = fmt::format("skip_dungeon_{}", chapterIndex);
    // Nothing is paid or spent before the ad's callback. The placement is captured by value
    // because the callback may run after this method has returned; its index counts from 0, so the
    // first chapter gives skip_dungeon_0.
    if (!IsClosing()) ADS->ShowRewardedAd({}, Guard(this, [this, placement] { Skip(placement); }), placement);
}

void SkipDungeonPopup::Skip(const std::string& placement) {
    // Rewards are granted before Close because their icons start from the confirm button's node.
    for (const ItemStack& reward : dungeon->chaptersInfor[chapterIndex]->rewards)
        reward.Grant(&confirmButton->GetNode(), placement);
    // A key goes first, and an ad entry is used only when no key is left. SetQuantity also emits
    // the key event, which makes a listening DungeonInforPopup refresh its counts.
    if (dungeon->key->Quantity() > 0)
        dungeon->key->SetQuantity(dungeon->key->Quantity() - 1);
    else if (dungeon->NumberOfEnterAds() > 0)
        dungeon->SetNumberOfEnterAds(dungeon->NumberOfEnterAds() - 1);
    Close();
}

void DungeonInforPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Required(NAMED(rewardsTransformParent, rewardObjectTemplate, keyIconImage));
    fields.AtLeast(0).Required(NAMED(maxNumberOfEnter));
    fields.Required(NAMED(titleText, descriptionText, keyAmountText, keys, chapterIndexText, numberAdsText));
    fields.Required(
        NAMED(startWithKeyButton, startWithAdsButton, nextChapterButton, previousChapterButton, skipButton));
    fields.Required(NAMED(arrowColor, closedArrowColor));
    fields.Action("OnChangeChapter", &DungeonInforPopup::OnChangeChapter);
    fields.Action("StartDungeonWithKey", &DungeonInforPopup::StartDungeonWithKey);
    fields.Action("StartDungeonWithAds", &DungeonInforPopup::StartDungeonWithAds);
    fields.Action("OpenSkipDungeonPopup", &DungeonInforPopup::OpenSkipDungeonPopup);
}

void DungeonInforPopup::OnActivated() {
    // Activation can come before the first Init, when there is no dungeon yet. Later ones run Init
    // again to restore the listener that OnDeactivated removed.
    if (dungeon) Init(*dungeon);
}

void DungeonInforPopup::OnDeactivated() {
    if (dungeon) EventBus::StopListening(dungeon->key->KeyChangeEvent(), this, &DungeonInforPopup::ShowKeys);
}

void DungeonInforPopup::Init(const Dungeon& shownDungeon) {
    dungeon = &shownDungeon;
    chapter = dungeon->Chapter();
    titleText->SetTerm(dungeon->nameLocalizedString);
    descriptionText->SetTerm(dungeon->descriptionLocalizedString);
    keyIconImage->sprite = dungeon->key->iconSprite;
    // Init can run twice for the same dungeon, directly and from OnActivated; removing the
    // listener first keeps a single registration.
    EventBus::StopListening(dungeon->key->KeyChangeEvent(), this, &DungeonInforPopup::ShowKeys);
    EventBus::StartListening(dungeon->key->KeyChangeEvent(), this, &DungeonInforPopup::ShowKeys);
    // ShowKeys goes first because it may renew the ad entries, which OnChangeChapter then reads
    // through CanSkip for the skip button.
    ShowKeys();
    OnChangeChapter(0);
}

void DungeonInforPopup::SetBrowsable(Button& arrow, bool browsable) const {
    arrow.SetInteractable(browsable);
    arrow.GetComponent<Image>()->color = browsable ? arrowColor : closedArrowColor;
}

void DungeonInforPopup::ShowKeys() {
    const bool hasKey = dungeon->key->Quantity() > 0;
    dungeon->key->ShowOn(*keyAmountText, *keys);
    startWithKeyButton->SetActive(hasKey);
    startWithAdsButton->SetActive(!hasKey);
    // Ad entries matter only without a key, so their daily renewal waits until the popup is shown
    // with none left.
    if (hasKey) return;
    if (dungeon->TimeResetAds().Renew()) dungeon->SetNumberOfEnterAds(maxNumberOfEnter);
    const int entries = dungeon->NumberOfEnterAds();
    numberAdsText->SetText(fmt::format("{}/{}", entries, maxNumberOfEnter));
    // Entries above the daily maximum switch the button off as well: with a maximum of 2, counts 1
    // and 2 enable it, 0 and 3 do not.
    startWithAdsButton->Init(entries > 0 && entries <= maxNumberOfEnter);
}

void DungeonInforPopup::OnChangeChapter(int number) {
    // The argument is a step, and 0 just redraws. If chapter 3 is the highest unlocked, a step of
    // 1 from there gives 4, is clamped back to 3, and leaves the next arrow disabled.
    chapter = std::clamp(chapter + number, 0, dungeon->Chapter());
    SetBrowsable(*nextChapterButton, chapter < dungeon->Chapter());
    SetBrowsable(*previousChapterButton, chapter > 0);
    // Chapters are counted from 0 inside and from 1 on screen.
    Utilities::ShowQuantity(*chapterIndexText, chapter + 1);
    skipButton->Init(*dungeon, chapter);
    // The old tiles go first, or each step would add the new chapter's rewards to those of the
    // last one.
    rewardsTransformParent->DestroyChildren();
    for (const ItemStack& reward : dungeon->chaptersInfor[chapter]->rewards)
        Instantiate(*rewardObjectTemplate, *rewardsTransformParent).Init(reward, false, false);
}

void DungeonInforPopup::StartDungeonWithKey() {
    // StartDungeon closes the popup, so this test stops a second press during closing from
    // starting the battle again.
    if (!IsClosing()) StartDungeon();
}

void DungeonInforPopup::StartDungeonWithAds() {
    const auto enter = [this] {
        StartDungeon();
        // An ad entry is used up on entering, win or lose, unlike a key, which DungeonState takes
        // on a win and only if there is one.
        dungeon->SetNumberOfEnterAds(dungeon->NumberOfEnterAds() - 1);
    };
    if (!IsClosing()) ADS->ShowRewardedAd({}, Guard(this, enter), "start_dungeon");
}

void DungeonInforPopup::StartDungeon() {
    DungeonState& page = *GAME_STATE->dungeonState;
    // Must be set before page.StartDungeon, which looks up the map, units and waves by it. The
    // page's dungeonIndex is not set here and has to name the shown dungeon already.
    page.chapter = chapter;
    ZELK_CONTROLLER->DungeonLevelLog(page.dungeonIndex, chapter, LevelTrackingStatus::start);
    page.StartDungeon();
    Close();
}

void DungeonInforPopup::OpenSkipDungeonPopup() {
    if (IsClosing()) return;
    // Checked again at the press, since keys or entries may have changed after the button was last
    // drawn.
    if (dungeon->CanSkip(chapter))
        POPUP->ShowPopup(POPUP->skipDungeonPopup).Init(*dungeon, chapter);
    else
        skipButton->ShowNotice();
}

} // namespace game
