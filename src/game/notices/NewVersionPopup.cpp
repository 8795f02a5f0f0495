/*
 * Shows the notices of the current version and stores a viewed flag in the preferences for each
 * notice id. A notice draws its badge on activation and sets the flag only on deactivation, so the
 * badge stays up through the first viewing.
 */
#include "game/notices/NewVersionPopup.h"

#include "engine/ui/ScrollView.h"
#include "platform/Device.h"
#include "zelk/core/Utilities.h"

namespace game {

void NewVersionNoticeItem::Describe(Fields& fields) {
    fields.Required(NAMED(id, detailsURL, newBadge));
    fields.Action("OnClickMoreInfor", &NewVersionNoticeItem::OnClickMoreInfor);
}

void NewVersionNoticeItem::OnDeactivated() {
    ViewedFlag().Set(true);
    // Sent after the flag is stored, so that a listener calling AllNoticesViewed already sees the
    // change.
    EventBus::EmitEvent("MenuNoticeChange");
}

void NewVersionNoticeItem::OnClickMoreInfor() {
    Platform().device->OpenLink(detailsURL);
}

void NewVersionPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Required(NAMED(scrollRect, versionText));
    fields.Unique().Required(NAMED(newVersionNoticeItems));
}

void NewVersionPopup::OnActivated() {
    versionText->SetParameter("x", zelk::Utilities::Utils::GetAppVersion());
    // The list stands still while the panel grows. The view itself stays on, since it also clips.
    scrollRect->vertical = false;
    AfterRealtime(OPEN_SECONDS, [this] { scrollRect->vertical = true; });
}

// An empty list counts as all viewed.
bool NewVersionPopup::AllNoticesViewed() const {
    return std::ranges::all_of(newVersionNoticeItems, [](const auto& notice) { return notice->Viewed(); });
}

} // namespace game
