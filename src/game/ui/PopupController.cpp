/*
 * Binds the popup templates, holds the list of open big popups and turns the save state, polled
 * from the preferences on each tick, into popups. BigPopup edits the list as it opens, makes way
 * and closes, while Top reads its end and DisableAllPopup empties it. The told flags make a
 * lasting condition open one popup rather than one on each tick.
 */
#include "game/ui/PopupController.h"

#include "game/account/AccountPopups.h"
#include "game/ads/AdWidgets.h"
#include "game/battle/BattlePopups.h"
#include "game/calendars/DailyRewardPopup.h"
#include "game/cards/StatCardsState.h"
#include "game/cards/UpgradeSkillCardPopup.h"
#include "game/chests/BattleChestsProgressBar.h"
#include "game/core/Utilities.h"
#include "game/dungeons/DungeonInforPopup.h"
#include "game/dungeons/DungeonResultPopups.h"
#include "game/events/FlyingReward.h"
#include "game/evolution/AgeInformationUI.h"
#include "game/mail/GiftCodePopup.h"
#include "game/mail/MailBoxPopup.h"
#include "game/menu/CheatPopup.h"
#include "game/menu/MenuPopup.h"
#include "game/menu/SettingPopup.h"
#include "game/notices/AppRatingPopup.h"
#include "game/notices/BlockingPopups.h"
#include "game/notices/NewVersionPopup.h"
#include "game/notices/SavePopups.h"
#include "game/summons/SummonUI.h"
#include "game/summons/SummonedPopup.h"

namespace game {

void PopupController::Describe(Fields& fields) {
    fields.Required(NAMED(popupCanvas));
    fields.Required(NAMED(upgradeSkillCardPopup, changeSkillSlotPopup, upgradeStatCardPopup));
    fields.Required(NAMED(summonedPopup, summonProbabilityPopup, summonInsurancePopup));
    fields.Required(NAMED(winPopup, losePopup, pauseBattlePopup, battleChestInforPopup, ageInformationPopup));
    fields.Required(NAMED(dungeonInforPopup, skipDungeonPopup, dungeonWinPopup, dungeonLosePopup, pauseDungeonPopup));
    fields.Required(NAMED(flyingRewardPopup));
    fields.Required(NAMED(cheatPopup, mailBoxPopup, giftCodePopup));
    fields.Unique().Required(NAMED(dailyRewardPopups));
    fields.Required(NAMED(adNotReadyYetPopup));
    fields.Required(NAMED(signInPopup, signInPromptPopup, saveDataPromptPopup));
    fields.Required(NAMED(restoreSaveDataPopup, noDataSavedPopup, signOutPopup));
    fields.Required(NAMED(menuPopup, settingPopup, newVersionPopup, appRatingPopup, updatePopup, noInternetPopup));
    fields.Required(NAMED(saveDamagedPopup, saveMissingPopup, notSavingPopup, profileTakenPopup));
}

void PopupController::Tick() {
    const engine::Preferences& prefs = engine::Prefs();
    if (!toldOfDamagedSave && (prefs.DamagedCopy() || prefs.MissingSave())) {
        // One flag serves both causes, so when both hold in the same tick both popups open, the
        // one for the missing save second.
        toldOfDamagedSave = true;
        if (const auto& kept = prefs.DamagedCopy()) ShowPopup(saveDamagedPopup).ShowFile(*kept);
        if (const auto& missing = prefs.MissingSave()) ShowPopup(saveMissingPopup).ShowFile(*missing);
    }
    if (const auto cause = prefs.TakenBy(); cause && !toldTaken) {
        // With toldNotSaving set as well, a cause that goes away while saving still fails does not
        // bring up the other popup.
        toldTaken = toldNotSaving = true;
        ShowPopup(profileTakenPopup).ShowCause(*cause);
    } else if (!cause && prefs.Failing() != toldNotSaving) {
        // The flag follows Failing() both ways: a change to true opens the popup, a change to
        // false only rearms it. Failing, recovering and failing again therefore shows it twice.
        toldNotSaving = prefs.Failing();
        if (toldNotSaving) ShowPopup(notSavingPopup);
    }
}

void PopupController::CheckInternetConnection() {
    if (!Utilities::IsOnline()) ShowPopup(noInternetPopup);
}

void PopupController::DisableAllPopup() {
    // The list is emptied before the first node is destroyed, so anything the destruction sets off
    // cannot alter the list being walked.
    for (const Handle<BigPopup>& popup : std::exchange(listPopupShowing, {}))
        if (popup) popup->GetNode().Destroy();
}

BigPopup* PopupController::Top() {
    // Handles that read as null are dropped first, so back() is a popup that still exists. As this
    // shortens the list, Top must not be called while walking it.
    std::erase(listPopupShowing, nullptr);
    return listPopupShowing.empty() ? nullptr : listPopupShowing.back().Get();
}

} // namespace game
