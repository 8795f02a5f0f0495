/*
 * Drives trusted time, the daily refill and pausing through a simulated player whose device clock
 * can be moved at will. Trusted time comes from a loopback server that stands in for the time
 * host, while the refill tests move the clock with SetClock and read the stored Reset value back.
 * Waiting and backgrounding advance the simulated time, so the order of clock changes, waits and
 * checks within a test decides its result.
 */
#include "game/core/DailyReset.h"
#include "game/core/TimeController.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace game {
namespace {

class TrustedTimeTest : public support::GameTest {
protected:
    // The cut at 19 characters keeps yyyy-MM-ddTHH:mm:ss and drops the fraction, so a few frames
    // of extra time do not break a comparison.
    static std::string Now() { return FormatDateTime(TIME_CONTROLLER->GetDateTimeNow()).substr(0, 19); }
};

TEST_F(TrustedTimeTest, CountsFromTheLatestGoodAnswerWhateverTheDeviceSays) {
    using Response = support::LoopbackServer::Response;
    support::LoopbackServer server([](const auto&) {
        return Response{200, R"({"datetime": "2024-03-09T23:59:30.123456+07:00"})"};
    });
    Configure("worldTimeHost: " + server.Url());
    player->Frame();
    SetClock("2031-01-01");
    Wait(45.5);
    // 23:59:30.12 plus 45.5 seconds is 00:00:15.62 on the next day. The jump to 2031 has no
    // effect, and the +07:00 offset leaves the wall time as it was sent.
    EXPECT_EQ(Now(), "2024-03-10T00:00:15");

    for (const Response& bad : {Response{500}, Response{200, "[1"}, Response{200, R"({"datetime": 5})"},
                                Response{200, R"({"datetime": "soon"})"}}) {
        server.SetHandler([=](const auto&) { return bad; });
        player->Background(3600);
    }
    // Four bad answers, each met after an hour in the background, leave the first good one in
    // force: 00:00:15 plus 4 hours. The request count is that first one plus four.
    EXPECT_EQ(Now(), "2024-03-10T04:00:15");
    EXPECT_EQ(server.Requests("/api/ip").size(), 5);

    server.SetHandler([](const auto&) { return Response{200, R"({"datetime": "2025-01-02"})"}; });
    player->Background(3600);
    EXPECT_EQ(Now(), "2025-01-02T00:00:00");
}

TEST_F(TrustedTimeTest, ADailyResetIsDueOnceADay) {
    player->Start();
    const DailyReset reset("Reset");
    SetClock("2027-03-09T23:59:59");
    EXPECT_TRUE(reset.Renew());
    EXPECT_FALSE(reset.Renew());
    // Renewing at 23:59:59 stores the coming midnight, one second ahead, and 1.1 seconds of
    // waiting passes it.
    Play("expect Reset \"2027-03-10T00:00:00.0000000\"\nwait 1.1");
    EXPECT_TRUE(reset.Renew());
    // The last renewal stored 11 March, ten days ahead of this clock, so the reset counts as due
    // again.
    SetClock("2027-03-01");
    EXPECT_TRUE(reset.Renew());
    Play("expect Reset \"2027-03-02T00:00:00.0000000\"");
}

TEST_F(TrustedTimeTest, ARefillStoredFarAheadByAWrongClockIsDueAtOnce) {
    player->Start();
    const DailyReset reset("Reset");
    SetClock("2100-06-01T10:00:00");
    EXPECT_TRUE(reset.Renew());
    SetClock("2027-03-09T10:00:00");
    EXPECT_TRUE(reset.IsDue());
    EXPECT_TRUE(reset.Renew());
    Play("expect Reset \"2027-03-10T00:00:00.0000000\"");
    EXPECT_FALSE(reset.Renew());
    // At midnight the coming refill is a whole day ahead, and still not due.
    SetClock("2027-03-09T00:00:00");
    EXPECT_FALSE(reset.IsDue());
    // The stored refill is now 24 hours and one second ahead. More than a day cannot come from a
    // correct clock, so it is due.
    SetClock("2027-03-08T23:59:59");
    EXPECT_TRUE(reset.IsDue());
}

TEST_F(TrustedTimeTest, APauseHoldsUntilItsLastHolderHasGone) {
    StartGame();
    Node& first = Scenes().SceneRoot().AddChild("First").AddComponent<PauseWhileShown>().GetNode();
    Node& second = Scenes().SceneRoot().AddChild("Second").AddComponent<PauseWhileShown>().GetNode();
    first.SetActive(false);
    // Recalculating after the first holder is hidden shows that the second one alone still keeps
    // the scale at 0.
    TIME_CONTROLLER->CalculateTimeScale();
    EXPECT_EQ(Time().scale, 0);
    second.Destroy();
    EXPECT_EQ(Time().scale, 1);
}

} // namespace
} // namespace game
