/*
 * Adds the mailbox and gift code components to the type registry.
 */
#include "engine/Types.h"
#include "game/mail/GiftCodePopup.h"
#include "game/mail/MailBoxPopup.h"
#include "game/mail/MailItem.h"

namespace game {

void RegisterMailTypes(TypeRegistry& types) {
    types.Add<GiftCodePopup, MailBoxPopup, MailItem>();
}

} // namespace game
