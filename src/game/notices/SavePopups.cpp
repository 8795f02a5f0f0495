/*
 * Adapts the save problem popup's message through ShowFile or ShowCause, and on closing lets the
 * store drop its save notices, but only if ShowFile was used.
 */
#include "game/notices/SavePopups.h"

#include "engine/Preferences.h"
#include "engine/graphics/Text.h"

namespace game {

void SaveProblemPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Required(NAMED(message));
    fields.Optional(NAMED(saveReplacedMessage, folderReplacedMessage));
}

void SaveProblemPopup::ShowFile(const std::string& path) {
    message->SetParameter("x", path);
    namesSaveNotice = true;
}

void SaveProblemPopup::ShowCause(platform::Takeover cause) {
    const Term& words = cause == platform::Takeover::SaveReplaced     ? saveReplacedMessage
                        : cause == platform::Takeover::FolderReplaced ? folderReplacedMessage
                                                                      : Term();
    // Any other cause, or an optional term left unset, keeps the message as laid out.
    if (words) message->SetTerm(words);
}

void SaveProblemPopup::Close() {
    if (namesSaveNotice) engine::Prefs().ForgetSaveNotices();
    BigPopup::Close();
}

} // namespace game
