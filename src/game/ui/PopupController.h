/// Holds the dialogs' templates and the stack of open big popups. Popups outlive a reload of the scene.
#pragma once

#include "game/core/Singleton.h"
#include "game/ui/Popup.h"

namespace game {

class PopupController : public SingletonPersistent<PopupController> {
public:
    void Describe(Fields& fields) override;
    /// Tells the player, once, where a damaged save was kept, and each time saving starts to fail.
    void Tick() override;

    /// Opens a new copy, which the caller then initialises.
    template <class T>
    T& ShowPopup(const Template<T>& popupTemplate) {
        T& popup = Instantiate(*popupTemplate, *popupCanvas);
        popup.Open();
        return popup;
    }

    /// Opens the no-internet popup when the device is offline.
    void CheckInternetConnection();
    /// Destroys every popup of the stack at once.
    void DisableAllPopup();
    /// Null when no big popup is open.
    BigPopup* Top();

    Handle<Node> popupCanvas;
    std::vector<Handle<BigPopup>> listPopupShowing; ///< The top last.

    // Battle
    Template<class WinPopup> winPopup;
    Template<class LosePopup> losePopup;
    Template<class PauseBattlePopup> pauseBattlePopup;

    // Campaign
    Template<class BattleChestInforPopup> battleChestInforPopup;
    Template<class AgeInformationPopup> ageInformationPopup;

    // Cards and summons
    Template<class UpgradeSkillCardPopup> upgradeSkillCardPopup;
    Template<class ChangeSkillSlotPopup> changeSkillSlotPopup;
    Template<class UpgradeStatCardPopup> upgradeStatCardPopup;
    Template<class SummonedPopup> summonedPopup;
    Template<class SummonProbabilityPopup> summonProbabilityPopup;
    Template<class SummonInsurancePopup> summonInsurancePopup;

    // Dungeons
    Template<class DungeonInforPopup> dungeonInforPopup;
    Template<class SkipDungeonPopup> skipDungeonPopup;
    Template<class DungeonWinPopup> dungeonWinPopup;
    Template<class DungeonLosePopup> dungeonLosePopup;
    Template<class PauseDungeonPopup> pauseDungeonPopup;

    // Events
    Template<class FlyingRewardPopup> flyingRewardPopup;

    // Ads
    Template<class AdNotReadyYetPopup> adNotReadyYetPopup;

    // Account
    Template<class SignInPopup> signInPopup;
    Template<class SignInPromptPopup> signInPromptPopup;
    Template<class SaveDataPromptPopup> saveDataPromptPopup;
    Template<class RestoreSaveDataPopup> restoreSaveDataPopup;
    Template<class NoDataSavedPopup> noDataSavedPopup;
    Template<class SignOutPopup> signOutPopup;

    // Menu, mail, rewards and notices
    Template<class MenuPopup> menuPopup;
    Template<class SettingPopup> settingPopup;
    Template<class NewVersionPopup> newVersionPopup;
    Template<class AppRatingPopup> appRatingPopup;
    Template<class UpdatePopup> updatePopup;
    Template<class NoInternetPopup> noInternetPopup;
    Template<class SaveProblemPopup> saveDamagedPopup;
    Template<class SaveProblemPopup> saveMissingPopup;
    Template<class SaveProblemPopup> notSavingPopup;
    Template<class SaveProblemPopup> profileTakenPopup;
    Template<class CheatPopup> cheatPopup;
    bool isShowNewVersionPopup = false; ///< The home page has offered it in this run.
    Template<class MailBoxPopup> mailBoxPopup;
    Template<class GiftCodePopup> giftCodePopup;
    std::vector<Template<class DailyRewardPopup>> dailyRewardPopups;

private:
    bool toldOfDamagedSave = false;
    bool toldNotSaving = false;
    bool toldTaken = false; ///< Once the profile is taken, it is told even where "not saving" already was.
};

} // namespace game
