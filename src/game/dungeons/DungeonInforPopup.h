/// The door to a dungeon: browses its chapters, enters one with a key or for an ad, or skips one that is completed.
#pragma once

#include "game/ui/Popup.h"

namespace game {

class ButtonStatus;
class Dungeon;
class RewardObject;
class UIStatus;
class UnlockCondition;

class SkipDungeonButton : public GameComponent {
public:
    void Describe(Fields& fields) override;

    void Init(const Dungeon& dungeon, int chapter);
    /// Tells the player why a chapter cannot be skipped now.
    void ShowNotice() const;

private:
    UnlockCondition* unlockCondition = nullptr;
    Handle<ButtonStatus> buttonStatus;
    Term skipConditionLocalizedString;
};

/// For an ad and a key, or else an ad entry, pays a chapter's rewards without its battle.
class SkipDungeonPopup : public BigPopup {
public:
    void Describe(Fields& fields) override;

    void Init(const Dungeon& skippedDungeon, int skippedChapter);
    void OnConfirm();

private:
    void Skip(const std::string& placement);

    Handle<Button> confirmButton;
    const Dungeon* dungeon = nullptr;
    int chapterIndex = 0;
};

class DungeonInforPopup : public BigPopup {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

    void Init(const Dungeon& shownDungeon);
    void OnChangeChapter(int number);
    /// The key is spent only on a win.
    void StartDungeonWithKey();
    void StartDungeonWithAds();
    void OpenSkipDungeonPopup();

private:
    void ShowKeys();
    void StartDungeon();
    /// A previous or next chapter button, greyed while it leads nowhere.
    void SetBrowsable(Button& arrow, bool browsable) const;

    const Dungeon* dungeon = nullptr;
    int chapter = 0;
    int maxNumberOfEnter = 0; ///< Entries for an ad, each day.
    Handle<Node> rewardsTransformParent;
    Template<RewardObject> rewardObjectTemplate;
    Handle<Text> titleText, descriptionText, keyAmountText, chapterIndexText, numberAdsText;
    Handle<UIStatus> keys;
    Handle<Image> keyIconImage;
    Handle<Button> startWithKeyButton, nextChapterButton, previousChapterButton;
    Color arrowColor, closedArrowColor; ///< Of an arrow's button.
    Handle<ButtonStatus> startWithAdsButton;
    Handle<SkipDungeonButton> skipButton;
};

} // namespace game
