/*
 * Publishes made-up mails in place of the mailbox document and plays through claiming, expiry, ads
 * and gift codes. Each test builds its mails with MailOf, hands them to Publish and then opens the
 * mailbox, since the rows are read from what is on screen. Start and end times are compared with a
 * clock that SetUp fixes at ten in the morning, and tests move that clock or wait to cross a
 * limit. Gems start at zero, so their total tells how many mails of 10 were paid.
 */
#include "engine/ui/TextInput.h"
#include "game/core/DataController.h"
#include "game/items/Resource.h"
#include "game/mail/GiftCodePopup.h"
#include "game/mail/MailBoxPopup.h"
#include "game/ui/PopupController.h"
#include "playtest/Screen.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

/// A free daily mail of 10 gems, with `changes` laid over it.
Json MailOf(const std::string& id, const Json& changes = Json::object()) {
    Json mail{
        {"id", id}, {"content", id}, {"reward", {{"id", "Gem"}, {"amount", 10}}}, {"wayToReceiveReward", "Normal"}};
    // This replaces whole top-level values and does not merge inside them: a change of the reward
    // to Ruby also drops the amount of 10.
    mail.update(changes);
    return mail;
}

const Json BY_AD{{"wayToReceiveReward", "Ads"}};

class MailTest : public support::GameTest {
protected:
    void SetUp() override {
        StartGame();
        Wait(1);
        // Set after the start, so that the seconds spent starting do not count towards a mail's
        // window.
        SetClock("2027-03-09T10:00:00");
    }

    static void Publish(const std::vector<Json>& mails) {
        DATA->LoadDocuments([&](const std::string& key) {
            // Other documents still come from the local copies, so that the rest of the game's
            // data stays as it was.
            return key == "mail_box_and_gift_code_data" ? Json{{"mails", mails}}.dump() : LocalDocument(key);
        });
    }

    void OpenMailbox() {
        // Closing first lets a test call this again while the mailbox is open, to have the rows
        // listed anew.
        POPUP->DisableAllPopup();
        POPUP->ShowPopup(POPUP->mailBoxPopup);
        Wait(0.7);
    }

    /// The contents of the rows, joined by spaces.
    static std::string Rows() {
        std::string rows;
        for (const Node* node : playtest::FindVisible("ContentText"))
            rows += (rows.empty() ? "" : " ") + node->GetComponent<Text>()->GetText();
        return rows;
    }
};

TEST_F(MailTest, ClaimAllPaysTheFreeMailsAndOnlyAWindowlessOneComesBackAfterMidnight) {
    const std::vector<Json> mails{MailOf("daily"), MailOf("once", {{"timeStart", "2027-03-09T10:00:00"}}),
                                  MailOf("ad", BY_AD), MailOf("later", {{"timeStart", "2027-03-12"}}),
                                  MailOf("notice", {{"wayToReceiveReward", "Null"}, {"timeEnd", "2027-04-01"}})};
    Publish(mails);
    // Four of the five: the window of "later" opens three days from now.
    EXPECT_EQ(DATA->mailboxData.AvailableCount(), 4);
    OpenMailbox();
    EXPECT_EQ(Rows(), "daily once ad notice");
    // "daily" and "once" pay 10 each. The ad mail needs its ad and the notice has nothing to
    // claim, which is also why a second tap on the button fails.
    Play("tap ClaimAllButton\nexpect Gems \"20\"");
    EXPECT_ANY_THROW(Play("tap ClaimAllButton"));
    // Takes away the two claimed mails and the notice, but keeps the ad mail, whose reward is
    // still open.
    Play("tap DeleteAllButton");
    EXPECT_EQ(Rows(), "ad");

    Restart();
    Publish(mails);
    // Two seconds before midnight, so that the wait below crosses into the next day without
    // setting the clock again.
    SetClock("2027-03-09T23:59:58");
    OpenMailbox();
    EXPECT_EQ(Rows(), "ad");
    Wait(2);
    OpenMailbox();
    EXPECT_EQ(Rows(), "daily ad");
    Play("tap FreeClaimButton\nexpect Gems \"30\"");

    // Claimed while the clock ran far ahead, it comes back once the clock is right.
    SetClock("2100-01-01T10:00:00");
    OpenMailbox();
    Play("tap FreeClaimButton\nexpect Gems \"40\"");
    // This is the same day as the claim that made 30. The mail is free again because the last
    // claim is now the one dated 2100, which lies ahead of the clock.
    SetClock("2027-03-10T12:00:00");
    OpenMailbox();
    Play("tap FreeClaimButton\nexpect Gems \"50\"");
}

TEST_F(MailTest, ARowExpiresAtItsEndAndAnAdShowingMeanwhileStillPaysOnce) {
    Publish({MailOf("brief", {{"timeEnd", "2027-03-09T10:00:03"}}), MailOf("ad", BY_AD)});
    OpenMailbox();
    // With the 0.7 seconds of opening this comes to about 2.5 seconds, just short of the end at
    // 10:00:03; the next second passes it while the ad is still up.
    Play("tap AdsClaimButton\nwait 1.8");
    EXPECT_EQ(Rows(), "brief ad");
    Wait(1);
    EXPECT_EQ(Rows(), "ad");
    WatchAd();
    Play("expect Gems \"10\"");
    EXPECT_TRUE(IsShown("ClaimedImage"));
    EXPECT_FALSE(IsShown("AdsClaimButton"));
}

TEST_F(MailTest, AMailClaimedWhileItsAdShowsIsNotPaidAgain) {
    Publish({MailOf("ad", BY_AD)});
    OpenMailbox();
    Play("tap AdsClaimButton");
    // Claims the mail behind the ad's back, so the reward at the ad's end has to look at the
    // mail's state again and not rely on the tap that began it.
    DATA->mailboxData.mails[0].SetClaimed(true);
    WatchAd();
    EXPECT_EQ(DATA->gem->Quantity(), 0);
}

TEST_F(MailTest, AMailThatDoesNotFitIsLoggedAndLeftOut) {
    // Five of the six entries are refused, each for its own reason: an unknown reward, an unknown
    // way, an object missing altogether, a date that cannot be read and a code with a capital.
    Publish({MailOf("item", {{"reward", {{"id", "Ruby"}}}}), MailOf("way", {{"wayToReceiveReward", "Post"}}),
             MailOf("good"), MailOf("date", {{"timeEnd", "soon"}}), Json(7),
             MailOf("capitals", {{"giftCode", "Summer"}})}); // A typed code is read in lower case.
    OpenMailbox();
    EXPECT_EQ(Rows(), "good");
    EXPECT_EQ(log.Errors().size(), 5u);
    // The bare number has no cause to look for, so it is covered by the count of five errors
    // alone.
    for (const char* cause : {"Ruby", "Post", "soon", "Summer"}) EXPECT_TRUE(log.Contains(cause)) << cause;
    EXPECT_EQ(DATA->mailboxData.mails.size(), 1u);
}

TEST_F(MailTest, AGiftCodeRevealsItsMailOnceAndOnlyInsideItsWindow) {
    Publish({MailOf("gift", {{"giftCode", "abc"}}), MailOf("old", {{"giftCode", "old"}, {"timeEnd", "2027-01-01"}}),
             MailOf("plain")});
    POPUP->ShowPopup(POPUP->giftCodePopup);
    Wait(0.7);
    // The order matters: "ABC" is matched in lower case and uses up the code, so "abc" after it is
    // told that it was used. A code outside its window gets the same answer as a wrong one.
    const std::pair<const char*, const char*> cases[] = {{"", "code_empty"},
                                                         {"old", "code_incorrect"},
                                                         {"ABC", "code_correct"},
                                                         {"abc", "code_used"},
                                                         {"WhatsMyDevice", "code_incorrect"}};
    for (const auto& [typed, notice] : cases) {
        NodeNamed("GiftCodeInputField").GetComponent<TextInput>()->SetText(typed);
        Play("tap ConfirmButton");
        EXPECT_EQ(TextOf("NotificationBar/Message"), Term(std::string("mail/") + notice).Translate()) << typed;
        Wait(2);
    }
    OpenMailbox();
    // The gift mail is listed because its code was typed; the expired one stays out.
    EXPECT_EQ(Rows(), "gift plain");
}

} // namespace
} // namespace game
