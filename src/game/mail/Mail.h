/// The mails that the remote configuration publishes, and what the player has done with each.
#pragma once

#include "game/core/Pref.h"
#include "game/core/RemoteDocument.h"

namespace game {

class Item;

struct RewardConfig {
    Item* item = nullptr;
    int amount = 0;
};

/// One without a time window comes back, unclaimed and undeleted, on the day after its claim.
class Mail {
public:
    enum class Way {
        Normal, ///< Claimed for free.
        Ads,    ///< Claimed after a rewarded ad.
        Null,   ///< A notice, without a reward.
    };

    bool Claimed() const { return DailyFlag("MailBoxClaim_").Get(); }
    void SetClaimed(bool claimed) const;
    bool Deleted() const { return DailyFlag("MailBoxDelete_").Get(); }
    void SetDeleted(bool deleted) const { DailyFlag("MailBoxDelete_").Set(deleted); }
    /// Whether its gift code, if it has one, has been entered.
    bool Entered() const { return giftCode.empty() || EnteredFlag().Get(); }
    void SetEntered(bool entered) const { EnteredFlag().Set(entered); }

    bool IsDaily() const { return !timeStart && !timeEnd; }
    /// From its start up to its end, by the trusted clock.
    bool IsInWindow() const;
    bool IsVisible() const { return !Deleted() && Entered() && IsInWindow(); }
    bool HasRewardBy(Way way) const { return wayToReceiveReward == way && !Claimed(); }

    std::string id;
    std::string giftCode; ///< In lower case; "" for a mail that needs none.
    std::string content;  ///< Shown as it is, in every language.
    RewardConfig reward;
    Way wayToReceiveReward = Way::Null;
    std::optional<DateTime> timeStart, timeEnd;

private:
    /// The flag of that prefix, once a claim that has run out has been undone.
    Pref<bool> DailyFlag(const std::string& prefix) const;
    Pref<bool> EnteredFlag() const { return Pref<bool>(giftCode + "_Entered"); }
    Pref<DateTime> TimeClaim() const { return Pref<DateTime>("TimeMailBoxClaim_" + id); }
};

struct MailboxData {
    /// A mail that does not fit, as with an item that is not among `items`, is logged and left out.
    static MailboxData Read(const Json& document, const std::vector<Item*>& items);

    /// The visible mails that are not claimed.
    int AvailableCount() const;

    std::vector<Mail> mails; ///< In display order.
};

} // namespace game
