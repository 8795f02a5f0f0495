/// The list of the visible mails.
#pragma once

#include "game/ui/Popup.h"

namespace engine {
class ScrollView;
}

namespace game {

class ButtonStatus;
class MailItem;

class MailBoxPopup : public BigPopup {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

    /// Deletes the claimed mails.
    void DeleteAllMails();
    /// Claims the free ones.
    void ClaimAllMails();

private:
    void InitMails();
    void InitButtons();
    void OnMailClaimed();
    std::vector<MailItem*> MailItems() const;

    Handle<ButtonStatus> deleteAllButton, claimAllButton;
    Handle<ScrollView> scrollRect;
    Handle<Node> noMailsText;
    Template<MailItem> mailItemTemplate;
};

} // namespace game
