/*
 * Reads the published mails into records and keeps the player's claims and deletions in
 * preferences named after each mail's id. The readers throw on anything that does not fit, and
 * MailboxData::Read catches that per mail, so one bad record costs only itself. Claims and
 * deletions go through DailyFlag, which first undoes an expired claim on a mail without a time
 * window.
 */
#include "game/mail/Mail.h"

#include "game/core/DailyReset.h"
#include "game/core/TimeController.h"
#include "game/items/Item.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

Mail::Way ReadWay(const std::string& name) {
    if (name == "Normal") return Mail::Way::Normal;
    if (name == "Ads") return Mail::Way::Ads;
    if (name == "Null") return Mail::Way::Null;
    throw std::runtime_error("unknown way " + name);
}

std::optional<DateTime> ReadBound(const std::string& text) {
    const std::optional<DateTime> time = Utilities::ParseDateTime(text);
    // Empty text means no bound. Other text that cannot be parsed is refused, or a mistyped date
    // would leave the mail open on that side.
    if (!time && !text.empty()) throw std::runtime_error("unreadable date " + text);
    return time;
}

RewardConfig ReadReward(const Json& record, const std::vector<Item*>& items) {
    const std::string id = JsonText(record, "id");
    const auto item = std::ranges::find(items, id, &Item::id);
    if (item == items.end()) throw std::runtime_error("unknown item " + id);
    return {*item, WholeNumber(record, "amount")};
}

Mail ReadMail(const Json& record, const std::vector<Item*>& items) {
    Mail mail;
    mail.id = JsonText(record, "id");
    mail.giftCode = JsonText(record, "giftCode");
    // The player's entry is compared in lower case, so a capital could never be matched.
    if (std::ranges::any_of(mail.giftCode, [](unsigned char letter) { return std::isupper(letter) != 0; }))
        throw std::runtime_error("gift code " + mail.giftCode + " has capitals");
    mail.content = JsonText(record, "content");
    mail.wayToReceiveReward = ReadWay(JsonText(record, "wayToReceiveReward"));
    // A notice carries no reward, so its record may lack one.
    if (mail.wayToReceiveReward != Mail::Way::Null) mail.reward = ReadReward(record.at("reward"), items);
    mail.timeStart = ReadBound(JsonText(record, "timeStart"));
    mail.timeEnd = ReadBound(JsonText(record, "timeEnd"));
    return mail;
}

} // namespace

void Mail::SetClaimed(bool claimed) const {
    DailyFlag("MailBoxClaim_").Set(claimed);
    // The moment from which a daily mail comes back: one claimed on Monday at 15:00 gets Tuesday
    // 00:00. It is stored for mails with a window too, but DailyFlag reads it only for daily ones.
    if (claimed) TimeClaim().Set(TIME_CONTROLLER->NextMidnight());
}

bool Mail::IsInWindow() const {
    const DateTime now = TIME_CONTROLLER->GetDateTimeNow();
    // The start belongs to the window and the end does not: with an end of 12:00, the mail is gone
    // at 12:00 sharp. A missing bound sets no limit on its side.
    return (!timeStart || now >= *timeStart) && (!timeEnd || now < *timeEnd);
}

// The reset happens on access, with no timer. Both flags are cleared whichever one is asked for,
// so a mail that was claimed and then deleted returns visible and claimable.
Pref<bool> Mail::DailyFlag(const std::string& prefix) const {
    if (IsDaily() && DailyReset(TimeClaim().Key()).IsDue())
        for (const char* undone : {"MailBoxDelete_", "MailBoxClaim_"}) Pref<bool>(undone + id).Set(false);
    return Pref<bool>(prefix + id);
}

MailboxData MailboxData::Read(const Json& document, const std::vector<Item*>& items) {
    const Json list = JsonList(document, "mails");
    MailboxData data;
    for (std::size_t i = 0; i < ArrayOf(list).size(); ++i) {
        try {
            data.mails.push_back(ReadMail(list[i], items));
        } catch (const std::exception& error) {
            // Counted from 1, by position in the document, which includes the mails left out
            // before it.
            LogError("Mail {} of the mailbox document is left out: {:.200}", i + 1, error.what());
        }
    }
    return data;
}

int MailboxData::AvailableCount() const {
    // The way to receive the reward is not checked, so visible notices count too while unclaimed.
    return int(std::ranges::count_if(mails, [](const Mail& mail) { return mail.IsVisible() && !mail.Claimed(); }));
}

} // namespace game
