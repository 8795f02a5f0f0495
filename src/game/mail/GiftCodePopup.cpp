/*
 * Turns the typed text into a lower-case code, looks for a mail with that code and shows the
 * outcome in the notification bar. A match only sets the mail's entered flag, which lets the
 * mailbox show it.
 */
#include "game/mail/GiftCodePopup.h"

#include "engine/assets/DataFolder.h"
#include "engine/ui/TextInput.h"
#include "game/core/DataController.h"
#include "game/core/GameSettings.h"
#include "game/core/Utilities.h"
#include "game/ui/UIController.h"
#include "platform/Device.h"

namespace game {

void GiftCodePopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Required(NAMED(confirmButton, giftCodeInputField));
    fields.Required(NAMED(codeUsedLocalizedString, nullInputTextLocalizedString, incorrectCodeLocalizedString,
                          correctCodeLocalizedString));
    fields.Action("OnConfirm", &GiftCodePopup::OnConfirm);
}

void GiftCodePopup::OnConfirm() {
    if (IsClosing()) return;
    std::string code = giftCodeInputField->GetText();
    for (char& letter : code) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    // Compared after lowering, so the setting must be in lower case to match. Enter still runs, so
    // a notice follows either way.
    if (code == Settings<GameSettings>().serviceCode) Utilities::CopyToClipboard(Platform().device->Info().uniqueId);
    UIC->ShowNotificationBar(Enter(code));
}

const Term& GiftCodePopup::Enter(const std::string& code) const {
    // Must come before the search: mails without a code hold an empty one and would match.
    if (code.empty()) return nullInputTextLocalizedString;
    for (const Mail& mail : DATA->mailboxData.mails) {
        // A mail outside its window is passed over, so a later one with the same code can still
        // match.
        if (mail.giftCode != code || !mail.IsInWindow()) continue;
        if (mail.Entered()) return codeUsedLocalizedString;
        // The flag is stored under the code, so mails that share it are unlocked together.
        mail.SetEntered(true);
        EventBus::EmitEvent("MenuNoticeChange");
        return correctCodeLocalizedString;
    }
    return incorrectCodeLocalizedString;
}

} // namespace game
