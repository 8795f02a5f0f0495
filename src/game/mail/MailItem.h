/// One row of the mailbox. It removes itself when its mail's window ends.
#pragma once

#include "game/mail/Mail.h"

namespace game {

class RewardObject;

class MailItem : public GameComponent {
public:
    void Describe(Fields& fields) override;

    void Init(const Mail& shown);
    /// Shows whether the mail is claimed.
    void Refresh();
    void OnClaimFreeReward();
    void OnClaimAdsReward();

    Mail mail; ///< A copy, since the document may be read again while the mailbox is open.

private:
    Routine CounterTime(DateTime end);

    Handle<Node> claimedImage, freeClaimButton, adsClaimButton, newMailText;
    Handle<Text> contentText, timeText;
    Handle<RewardObject> rewardObject;
    RoutineHandle countdown;
};

} // namespace game
