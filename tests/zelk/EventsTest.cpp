/*
 * Follows an event from the logging call through its queue to a MessagePack batch on the server. A
 * "step" event waits until a batch is full, ten by default, while a "funnel_log" leaves at once,
 * and a pause flushes both queues. Tests steer the login answer, the server's replies and the
 * network's refusals, then look at the size, order and content of what arrived.
 */
#include "ZelkTest.h"
#include "engine/assets/DataFolder.h"

namespace zelk {
namespace {

class EventsTest : public ZelkTest {
protected:
    void LogEvents(int count, std::string_view name = "step") {
        while (count-- > 0) ZelkAnalytics::LogEvent(name, {{"n", logged++}});
    }

    std::vector<std::size_t> BatchSizes() {
        Settle();
        std::vector<std::size_t> sizes;
        for (const EventBatch& batch : Batches()) sizes.push_back(batch.size());
        return sizes;
    }

    int logged = 0;
};

TEST_F(EventsTest, EventsWaitForALoginAndLeaveInFullBatches) {
    Launch("{autoInit: false}");
    // Of 25 events two batches of ten can go after the login and five stay behind. Four more make
    // nine, still too few, and the next one completes the third batch.
    LogEvents(25);
    EXPECT_THAT(BatchSizes(), IsEmpty());
    Core().Init();
    EXPECT_THAT(BatchSizes(), ElementsAre(10, 10));
    LogEvents(4);
    EXPECT_THAT(BatchSizes(), ElementsAre(10, 10));
    LogEvents(1);
    EXPECT_THAT(BatchSizes(), ElementsAre(10, 10, 10));

    EXPECT_EQ(Last(BATCH).Header("Authorization"), "Bearer token");
    EXPECT_EQ(Last(BATCH).Header("Content-Type"), "application/x-msgpack");
    // 0x9a opens an array of ten events, each a pair of name and parameters. The first event here
    // has n = 20 because 0 to 19 left in the first two batches. The literal is split where digits
    // follow a hex escape, which would otherwise swallow them.
    EXPECT_THAT(Last(BATCH).body, StartsWith("\x9a\x92\xa4step\x93\x92\xa7utcTime\xb2"
                                             "639401832000000000"
                                             "\x92\xaasdkVersion\xa7"
                                             "1.0.0.0\x92\xa1n\xa2"
                                             "20"));
}

TEST_F(EventsTest, APauseFlushesTheImmediateQueueAndThenTheWholeBatchQueue) {
    Launch();
    // A flush that finds no network must keep its events for the next one. That pause sends the
    // two immediate events first and then all 23 others as one batch, beyond the usual ten.
    network.reachable = false;
    LogEvents(23);
    LogEvents(2, "funnel_log");
    Background();
    EXPECT_THAT(BatchSizes(), IsEmpty());
    network.reachable = true;
    Background();
    EXPECT_THAT(BatchSizes(), ElementsAre(2, 23));
}

TEST_F(EventsTest, NothingLeavesWithoutLeaveToTrack) {
    AnswerLogin([](LoginResponse& response) { response.allowTracking = false; });
    Launch();
    LogEvents(20);
    LogEvents(1, "counter_log");
    EXPECT_THAT(AllEvents(), IsEmpty());
}

TEST_F(EventsTest, TheServerSetsTheRoutingAndTheBatchSize) {
    // A 0 routes the event type to the immediate queue, so a single "level_log" leaves alone. With
    // a batch size of 3, four counters give one batch and leave one waiting.
    Answer(CONFIG, {.body = R"({"eventTypes": {"level_log": 0}})"});
    AnswerLogin([](LoginResponse& response) { response.logBatchSize = 3; });
    Launch();
    LogEvents(1, "level_log");
    EXPECT_THAT(BatchSizes(), ElementsAre(1));
    LogEvents(4, "counter_log");
    EXPECT_THAT(BatchSizes(), ElementsAre(1, 3));
}

TEST_F(EventsTest, A401DropsTheBatchAndAsksTheOneWatcherForALoginAtMostEveryFiveSeconds) {
    Launch();
    // A second Init makes two logins, and it must not leave a second watcher that would double
    // those that follow. The first 401 brings the third login, another some four seconds later
    // brings none, and one past five seconds brings the fourth.
    Core().Init();
    Answer(BATCH, {.status = 401});
    for (const auto& [wait, logins] : {std::pair{0.0, 3u}, {4.0, 3u}, {1.0, 4u}}) {
        Play(wait);
        LogEvents(10);
        Play(0.2);
        EXPECT_EQ(Count(LOGIN), logins);
    }
    // Three batches of ten were received and refused, and none was sent again.
    EXPECT_THAT(AllEvents(), SizeIs(30));
}

TEST_F(EventsTest, TenThousandEventsArriveOnceEachThroughAServerThatFailsAThirdOfTheTime) {
    constexpr int TOTAL = 10'000;
    std::vector<int> arrivals(TOTAL);
    std::atomic<int> arrived = 0;
    Answer(BATCH, [&, requests = 0](const Request& request) mutable -> Response {
        // One connection in six is refused and a fifth of the remaining five sixths gets a 500:
        // 1/6 + 1/6 = 1/3. A failed batch is not counted as arrived, so it has to come again.
        if (++requests % 5 == 0) return {.status = 500}; // A fifth of the five sixths that connect.
        const auto batch = FromMessagePack<EventBatch>(request.body);
        // Index 2 is n, after the two stamps.
        for (const EventItem& event : *batch) ++arrivals.at(std::stoi(event.parameters.Unpack().at(2).value));
        arrived += int(batch->size());
        return {};
    });
    Launch("{requestTimeOut: 60}"); // A timeout could hide that a batch did arrive.
    network.refuseEvery = 6;
    while (logged < TOTAL) {
        LogEvents(99);
        LogEvents(1, "funnel_log");
        Frame();
    }
    // Pauses flush what failed until everything is in. One more pause follows, so that a batch
    // wrongly kept would arrive twice and spoil the count of ones.
    for (int pause = 0; pause < 20 && arrived < TOTAL; ++pause) Background();
    Background();

    EXPECT_EQ(std::ranges::count(arrivals, 1), TOTAL);
    EXPECT_GT(network.fetches, 1000);
}

TEST_F(EventsTest, OneSendTakesOnlyTheBatchesThatWereWaiting) {
    Launch("{autoInit: false}");
    // Every connection is refused, and 1000 events make 100 batches. Exactly 100 fetches show that
    // a refused batch waits for a later send instead of being tried again in the same one.
    network.refuseEvery = 1;
    LogEvents(1000);
    Core().Init();
    Play(1);
    EXPECT_EQ(network.fetches, 100);
    network.refuseEvery = 0;
    EXPECT_THAT(AllEvents(), SizeIs(1000));
}

TEST_F(EventsTest, AServerThatHangsHoldsUpNeitherLoggingNorQuitting) {
    Launch("{requestTimeOut: 4}");
    Play(2);
    Answer(BATCH, {.delay = 1h});
    Answer(SESSION_TIME, {.delay = 1h});
    // These make 50 batches, of which eight can be under way at once. Quitting has to give up the
    // waiting ones, hence fewer than 50 fetches, and no sender may still be running afterwards.
    LogEvents(500);
    // Far longer than eight senders take to start, so that no load on the machine runs it out.
    ASSERT_TRUE(server.WaitFor(BATCH, 8, 60s));
    app.reset();
    EXPECT_LT(network.fetches, 50) << "quitting waited for every batch to time out";
    EXPECT_EQ(network.mostRunning, 8);
    EXPECT_EQ(network.running, 0);
}

TEST_F(EventsTest, QuittingFinishesTheBatchesThatHaveLeftAndLosesTheRest) {
    Launch("{requestTimeOut: 60}");
    // Twenty full batches are on their way when the app ends. The five events left over never
    // filled one and are lost.
    LogEvents(205);
    app.reset();
    EXPECT_THAT(Batches(), AllOf(SizeIs(20), Each(SizeIs(10))));
}

TEST_F(EventsTest, TheCatalogueNamesAndOrdersEveryParameter) {
    using enum LevelTrackingStatus;
    Launch();
    ZelkAnalytics::LevelLog("0_6", quit, 7, "g", "u", "s");
    ZelkAnalytics::LevelLogForMiniGame("Dungeon", "1_2", lose, 8, "g", "u", "s", "m");
    ZelkAnalytics::AdImpressionLog("t", "p", "net", "REWARDED", 0.0125, "g", "u", "s");
    ZelkAnalytics::AdsLog("t", AdType::videoReward, "w", "g", "u", AdActionType::view, "s");
    ZelkAnalytics::ResourceLog("t", FlowType::spend, "Coin", "from", "detail", 5'000'000'000, "g", "u", "s");
    // Repeated names are added up: a is 2 + 3 = 5.
    ZelkAnalytics::CounterLog({{"a", 2}, {"b", 1}, {"a", 3}}, "c", "g", "s", "u", "m");
    // Less than a whole second is not reported, so the list below has no event for it.
    ZelkAnalytics::TimePlayRealTimeLog(0.9f);
    ZelkAnalytics::NotificationLocalClickLog("ch", "7", "d", "t", std::nullopt);
    // A blank event name drops the whole event, while an empty parameter name drops only that
    // parameter. Each logs one error.
    ZelkAnalytics::LogEvent(" ");
    ZelkAnalytics::LogEvent("own", {{"", 1}, {"kept", 2}});
    engine::GameData().Provide("scenes/Empty.yaml", "children: []");
    // Loading a scene logs an event of its own, the "scene_active" counter in the list.
    engine::Scenes().LoadNow("Empty");

    EXPECT_THAT(AllEvents(), UnorderedElementsAre(
                                 "level_log currentLevel=0_6 levelStatus=quit duration=7 group=g subGroup=s userType=u",
                                 "level_log_for_mini_game gameName=Dungeon mainLevel=m levelName=1_2 levelStatus=lose "
                                 "duration=8 group=g subGroup=s userType=u",
                                 "ad_impression_log targetLevel=t adPlatform=p adSource=net adType=REWARDED "
                                 "value=0.0125 group=g subGroup=s userType=u",
                                 "ads_log targetLevel=t adType=2 adWhere=w group=g subGroup=s userType=u actionType=3",
                                 "resource_log targetLevel=t flowType=2 currency=Coin source=from sourceDetail=detail "
                                 "amount=5000000000 group=g subGroup=s userType=u",
                                 "counter_log counterType=c group=g subGroup=s userType=u mainLevel=m a=5 b=1",
                                 "notification_local_click channelId=ch notificationId=7 data=d title=t pushTime= "
                                 "clickTime=639401832000000000",
                                 "own kept=2",
                                 "counter_log counterType=scene_active group= subGroup= userType= mainLevel= Empty=1"));
    EXPECT_THAT(log.Errors(), ElementsAre("eventName is null or empty!!", "Parameter name is null or empty!!"));
}

TEST_F(EventsTest, PlayTimeIsReportedInGameTimeOnceTheServerAsks) {
    Launch();
    Play(10);
    AnswerLogin([](LoginResponse& response) { response.delaySendTimePlay = 4; });
    Core().Init();
    // The ten seconds before the server asked don't count, so nine seconds at an interval of 4
    // give two reports. With game time stopped the next nine give none, though TimeCount goes on
    // to 10 + 9 + 9 = 28.
    Play(9);
    engine::Time().scale = 0;
    Play(9);
    EXPECT_THAT(AllEvents(), ElementsAre("time_play_realtime_log duration=4", "time_play_realtime_log duration=4"));
    EXPECT_EQ(Core().TimeCount(), 28);
}

} // namespace
} // namespace zelk
