/*
 * Checks the reports that go out beside the analytics batches: user properties, the attribution
 * id, a tester's keys, SDK versions and the notification that opened the app. A test launches the
 * app through ZelkTest, hands data to the SDK, lets the requests finish and compares the bodies
 * that the loopback server received with exact JSON. What was refused shows up in the error log or
 * in a failure callback.
 */
#include "ZelkTest.h"
#include "standins/StandInNotifications.h"
#include "zelk/NotificationManager.h"
#include "zelk/core/Utilities.h"
#include "zelk/core/reports/ZelkApp.h"
#include "zelk/core/reports/ZelkUser.h"

namespace zelk {
namespace {

using ReportsTest = ZelkTest;

TEST_F(ReportsTest, PropertiesAreCheckedAndOnlyTheLatestWaitForTheNetwork) {
    Launch();
    // The bar is refused in name, which is dropped with one logged error, but accepted in lang. Of
    // the two lang entries the later one wins.
    ZelkUser::SetUserProperties(std::vector<Property>{{PropertyPreset::name, "a|b"},
                                                      {PropertyPreset::lang, "en"},
                                                      {PropertyPreset::receiveData, true},
                                                      {PropertyPreset::lang, "a|b"}});
    Settle();
    EXPECT_EQ(Last(PROPERTIES).body, R"({"lang":"a|b","receiveData":true})");

    // One request arrived before the loop, so the total equals the round only if each round adds
    // exactly one. The map with "first" is replaced while offline and does not go out later.
    for (const int round : {2, 3}) {
        network.reachable = false;
        ZelkUser::SetUserProperties(PropertyMap{{"first", 1}});
        ZelkUser::SetUserProperties(PropertyMap{{"round", round}});
        Play(1);
        network.reachable = true;
        Play(1);
        EXPECT_EQ(Count(PROPERTIES), std::size_t(round));
        EXPECT_EQ(Last(PROPERTIES).body, fmt::format(R"({{"round":{}}})", round));
    }
    EXPECT_EQ(ZelkUser::ToRequestInfo({{"", 1}}).BodyRaw(), "{}");
    EXPECT_THAT(log.Errors(), ElementsAre("Invalid character in a|b", "Property name is null or empty!!"));
}

TEST_F(ReportsTest, TheAttributionIdIsTriedSixTimes) {
    Launch();
    int tries = 0;
    // Odd tries give an empty id and even ones throw, so both kinds of failure use up a try.
    Core().SetFunctionGetAdjustId([&]() -> std::string { return ++tries % 2 ? "" : throw std::runtime_error("no"); });
    Play(250);
    EXPECT_EQ(tries, 6);

    Launch();
    Core().SetFunctionGetAdjustId(
        [](const ZelkCore::TextCallback& reply) { reply(engine::Time().now > 100 ? "id" : ""); });
    // The id is ready once game time passes 100, but it is picked up only at the next try, which
    // falls between 119 and 121 seconds.
    Play(119);
    EXPECT_EQ(Count(PROPERTIES), 0u);
    Play(2);
    EXPECT_EQ(Last(PROPERTIES).body, R"({"zelkid":"id"})");
    EXPECT_EQ(Core().GetZelkId(), "id");
}

TEST_F(ReportsTest, ATesterSendsItsKeysAndTheLogDoesNotShowThem) {
    AnswerLogin([](LoginResponse& response) {
        response.isTest = true;
        response.accessToken = "secret0";
    });
    // Without automatic start the keys can be set before Init, so they are in place when the login
    // reply marks this user as a tester.
    Launch("{autoInit: false, logRuntime: true}");
    Core().SetAdjustInfo({" secret1 ", "Production", "5"});
    Core().SetIronSourceInfo({"secret2", "6"});
    Core().SetMAXInfo({"secret3", "7", {{" unit ", MAXAdFormat::Rewarded}}});
    Core().SetFacebookInfo({"42", "secret4"}, "8");
    Core().Init();
    Settle();

    EXPECT_EQ(Last(TESTER).body,
              R"({"adjustInfo":{"appTokenKey":"secret1","environment":"Production","sdkVersion":"5"},)"
              R"("ironSourceInfo":{"appKey":"secret2","sdkVersion":"6"},)"
              R"("maxInfo":{"sdkKey":"secret3","sdkVersion":"7","adUnits":[{"adUnitId":"unit","adFormat":5}]},)"
              R"("admobInfo":null,"facebookInfo":{"appId":"42","clientToken":"secret4"},"packageName":")" +
                  Utilities::Utils::GetPackageName() + R"(","keyhash":""})");
    EXPECT_THAT(Last(VERSIONS).body, HasSubstr(R"("adjustSdk":"5","ironSourceSdk":"6","maxSdk":"7")"));
    EXPECT_TRUE(
        log.Contains(fmt::format("{}: 200 send {} bytes \n{{\"adjustInfo\"", TESTER, Last(TESTER).body.size())));
    // The token and the four keys share this prefix, so one search covers them all.
    EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(ReportsTest, OnlyTheReplyOneAcceptsTheVersions) {
    Launch();
    std::vector<std::string> outcomes;
    for (const char* reply : {"1", "0"}) {
        Answer(VERSIONS, {.body = reply});
        // The reply "0" also comes with HTTP status 200, so the failure callback gets code 200 and
        // an empty message.
        ZelkApp::SetSDKVersion(
            {}, [&] { outcomes.push_back("accepted"); },
            [&](auto code, const auto& message) { outcomes.push_back(std::to_string(code) + message); });
        Settle();
    }
    EXPECT_THAT(outcomes, ElementsAre("accepted", "200"));
}

TEST_F(ReportsTest, TheNotificationThatOpenedTheAppIsReportedOnce) {
    std::optional<standins::StandInNotifications> centre;
    std::vector<std::string> lines;
    const auto start = [&](std::optional<int> openedBy) {
        services.notifications = &centre.emplace(*services.files, frontEnd.clock, openedBy);
        Launch();
        NotificationManager::OnLog().Connect([&](const std::string& line) { lines.push_back(line); });
        Add("NotificationManager: {}");
        app->Step(0);
    };
    start(std::nullopt);
    const std::chrono::local_seconds nine = std::chrono::local_days(2027y / 3 / 9) + 9h;
    centre->Send({"Cancelled", "", nine}, "news");
    centre->CancelAll();
    centre->Send({"Keys", "", nine}, "news");

    // Send runs before start replaces the centre. The new centre is given only the id, so title,
    // channel and data must come from the files both centres share.
    start(centre->Send({"Gems", "Free gems", nine, "shop"}, "offers"));
    Add("NotificationManager: {}");
    // In ticks of 100 ns, pushTime is 09:00 on 9 March 2027 and clickTime is 36,000,000,000 ticks,
    // or one hour, later.
    EXPECT_THAT(AllEvents(),
                ElementsAre("notification_local_click channelId=offers notificationId=2 data=shop title=Gems "
                            "pushTime=639401796000000000 clickTime=639401832000000000"));
    EXPECT_THAT(lines, ElementsAre("GetLastNotificationIntent = null",
                                   StartsWith("Channel: offers - NotificationId: 2 - 2027-03-09T09:00:00"), _));
}

} // namespace
} // namespace zelk
