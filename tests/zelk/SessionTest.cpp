/*
 * Follows a session from the config fetch through login to authorised requests, and through the
 * ways each step can fail. The tests set the server's answers or cut the network, launch the app
 * and play time forward, then judge by the requests that arrived, the callbacks that ran and the
 * moments at which logins were repeated. Failures reach the caller's callback and the static
 * OnApiError signal, and the tests listen to both. Since answers stay in place until they are
 * replaced, the order of Answer and Launch calls matters.
 */
#include "ZelkTest.h"
#include "platform/Device.h"
#include "zelk/core/Utilities.h"
#include "zelk/core/net/MultiPartForm.h"

namespace zelk {
namespace {

// Adds no state of its own: the helpers work on the server, the core and the engine clock, so a
// test can call them repeatedly within one launch.
class SessionTest : public ZelkTest {
protected:
    /// The outcome of a GET: "ok BODY" or "CODE MESSAGE", once for each callback that ran.
    std::string Get(const std::string& url, bool forceAuthen = true) {
        std::string outcome;
        // A body of "throw" makes the success callback itself throw, which lets a test see how an
        // exception in the caller's code is reported.
        Core().SendRequest<std::string>(
            {url, "GET"},
            [&](const auto& body) { outcome += body == "throw" ? throw std::runtime_error("thrown") : "ok " + *body; },
            [&](std::int64_t code, const std::string& message) { outcome += fmt::format("{} {}", code, message); },
            forceAuthen);
        // The callbacks hold a reference to the local outcome, so they must have run before it is
        // returned.
        Settle();
        return outcome;
    }

    /// Sends a request that meets a 401, then gives when each relogin went out, in whole seconds from then, until
    /// `count` have gone or `seconds` have passed.
    std::vector<long> ReloginsAfterA401(std::size_t count, double seconds) {
        Answer("/x", {.status = 401});
        Core().SendRequestAsync({server.Url() + "/x", "GET"}, {});
        // Counted before any frame is played, so that a relogin made at once is still recorded, as
        // 0.
        const std::size_t before = Count(LOGIN);
        const double start = engine::Time().unscaledNow;
        std::vector<long> relogins;
        while (relogins.size() < count && engine::Time().unscaledNow - start < seconds) {
            Play(0.05);
            // A step adds at most one entry. Steps of 0.05 seconds are fine enough for the rounded
            // second to be right, and the time limit ends the loop when fewer relogins come than
            // asked for.
            if (Count(LOGIN) - before > relogins.size())
                relogins.push_back(std::lround(engine::Time().unscaledNow - start));
        }
        return relogins;
    }

    // Each host gets its own path prefix on the one server, so the path of a request tells which
    // host was chosen. The sso text must bring its own trailing comma, or be empty to leave that
    // host out.
    std::string Domains(const std::string& sso) const {
        return fmt::format(R"("domains": {{"game": "{0}/g", "zelkProd": "{0}/p", "zelkDev": "{0}/d", {1}
                              "ads": "{0}/a", "zelkAnalytic": "{0}/n", "zelkSessionTime": "{0}/t"}})",
                           server.Url(), sso);
    }
};

TEST_F(SessionTest, StartUpFetchesTheConfigLogsInAndReportsVersions) {
    AnswerLogin([](LoginResponse& response) {
        // Spaces are removed inside the token as well as around it: the header below reads "Bearer
        // ab".
        response.accessToken = " a b ";
        response.userId = "u7";
        response.utcTime += TickDuration(90s).count();
        // A batch size of zero is not taken over; the size stays at 10.
        response.logBatchSize = 0;
        response.delayTimeSendScore = 3;
    });
    Launch("{appId: ' a&b=c '}");

    const auto requests = server.Requests();
    // An assertion rather than an expectation, because the indexing below needs all three
    // requests.
    ASSERT_THAT(requests, SizeIs(3));
    const std::string deviceId = services.device->Info().uniqueId;
    EXPECT_EQ(requests[0].target, CONFIG + "?appId=a%26b%3Dc&deviceId=" + deviceId + "&platform=1");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].Header("PackageName"), Utilities::Utils::GetPackageName());
    EXPECT_FALSE(requests[0].headers.contains("Authorization"));

    EXPECT_EQ(requests[1].path, LOGIN);
    EXPECT_EQ(requests[1].Header("Content-Type"), "application/x-msgpack");
    // 0x9d opens an array of 13 elements, 0xa5 a text of 5 bytes, and 0xd9 0x20 a text of 32
    // bytes, the device id. The literal is split after 0xa5 because the letter a would otherwise
    // be read as part of the hex escape.
    EXPECT_THAT(requests[1].body, StartsWith("\x9d\xa5"
                                             "a&b=c\xd9\x20" +
                                             deviceId));

    EXPECT_EQ(requests[2].path, VERSIONS);
    EXPECT_EQ(requests[2].Header("Authorization"), "Bearer ab");
    EXPECT_EQ(requests[2].body, R"({"zelkSdk":"1.0.0.0","adjustSdk":"","ironSourceSdk":"","maxSdk":"","admobSdk":"",)"
                                R"("firebaseSdk":"","facebookSdk":""})");

    EXPECT_EQ(Core().UserId(), "u7");
    EXPECT_EQ(Core().GetServerUtcTime(), frontEnd.clock.UtcNow() + 90s);
    EXPECT_EQ(Constants::LogBatchSize(), 10);
    EXPECT_THAT(log.Lines(), ElementsAre("Zelk Environment: Production"));
    EXPECT_FALSE(Core().IsAllowSendScore());
    // The login reply asked for a delay of 3 seconds, so scores are still held back before this
    // and allowed just after.
    Play(3.1);
    EXPECT_TRUE(Core().IsAllowSendScore());
}

TEST_F(SessionTest, ADecoyServesUntilTheFirstRealCore) {
    Launch("{appId: ''}");
    EXPECT_EQ(ZelkCoreBase::GetInstance(), nullptr);
    // With an empty app id no real core exists, so Instance hands out a decoy while GetInstance
    // stays null. Init on the decoy logs an error and sends nothing.
    const engine::Handle<ZelkCore> decoy = Core();
    Core().Init();
    Settle();
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_THAT(log.Errors(), ElementsAre("Zelk AppId is null or empty", StartsWith("Zelk is NOT set up!!!")));

    // The first real core removes the decoy and moves under the persistent root, and a second one
    // is removed in its favour. The handles turn false without a frame in between.
    const engine::Handle<ZelkCore> real = engine::Scenes().SceneRoot().AddChild("Real").AddComponent<ZelkCore>();
    const engine::Handle<ZelkCore> second = engine::Scenes().SceneRoot().AddChild("Second").AddComponent<ZelkCore>();
    EXPECT_FALSE(decoy);
    EXPECT_FALSE(second);
    EXPECT_EQ(ZelkCoreBase::GetInstance(), real.Get());
    EXPECT_EQ(real->GetNode().Parent(), &engine::Scenes().PersistentRoot());
}

TEST_F(SessionTest, TheConfigChoosesTheHosts) {
    const std::string sso = fmt::format(R"("sso": "{}/s",)", server.Url());
    // Environment 1, given as a number or by name, picks the zelkDev host even though sso is
    // present. An empty prefix means the default config, where UseOneHost put the bare server
    // address.
    const std::pair<std::string, std::string> cases[] = {
        {"{" + Domains(sso) + "}", "/s"},
        {R"({"environment": 1,)" + Domains(sso) + "}", "/d"},
        {R"({"environment": "Development",)" + Domains(sso) + "}", "/d"},
        {R"({"environment": 1,)" + Domains("") + "}", ""}, // A missing host makes it the default config.
        {"not JSON", ""},
    };
    for (const auto& [config, loginHost] : cases) {
        Answer(CONFIG, {.body = config});
        const std::size_t before = server.Requests().size();
        Launch();
        // A launch asks for the config first, at index before, so the login is the request after
        // it.
        EXPECT_EQ(server.Requests().at(before + 1).path, loginHost + LOGIN) << config;
    }
}

TEST_F(SessionTest, AConfigThatWaitedForTheNetworkBringsOnlyItsEnvironment) {
    // The body carries an environment and an event type. Only the environment takes effect when
    // the config comes late: the signal stays silent and the event types remain the built-in ones.
    Answer(CONFIG, {.body = R"({"environment": 1, "eventTypes": {"level_log": 0}})"});
    network.reachable = false;
    Launch();
    ZelkCore::OnGetConfig().Connect([](const ConfigResponse&) { ADD_FAILURE(); });
    Play(3);
    network.reachable = true;
    // Reachability is noticed with a delay: nothing has gone out at 3.9 seconds of play, and by
    // 4.1 the config is fetched and the login done.
    Play(0.9);
    EXPECT_EQ(Count(CONFIG), 0u);
    Play(0.2);
    EXPECT_TRUE(Core().IsLoggedIn());
    EXPECT_TRUE(log.Contains("Zelk Environment: Development"));
    EXPECT_EQ(Core().EventTypes(), ZelkAnalytics::InitEventType());
}

TEST_F(SessionTest, LoginsAreRetriedInGameTimeWhileTheBudgetLasts) {
    Launch("{autoInit: false}");
    std::vector<int> attempts;
    const engine::Object listener;
    ZelkCore::OnApiError().Connect(
        &listener, [&](const auto&, auto, const auto&) { attempts.push_back(std::lround(engine::Time().now)); });
    network.reachable = false;
    Core().Init();
    engine::Time().scale = 2;
    Play(30);
    // At double speed 30 played seconds are 60 of game time. Retries 10 game seconds apart could
    // have reached 50, so stopping after 20 shows a budget of three attempts.
    EXPECT_THAT(attempts, ElementsAre(0, 10, 20));

    // Zero lifts the limit. The 32 played seconds are 64 of game time, which holds attempts at 0,
    // 10 and so on up to 60, seven in all.
    Core().SetLoginRetry(0);
    Core().Init();
    Play(32);
    EXPECT_THAT(attempts, SizeIs(3 + 7));
}

TEST_F(SessionTest, OnlySomeLoginFailuresAreRetried) {
    // The first body is a well-formed reply with an empty token, the second an array header with
    // no elements behind it. Both count as failures worth retrying, as does a 401, while 500 and
    // 600 end the attempts at once.
    const std::pair<Response, std::size_t> cases[] = {{{.body = "\x91\xa0"}, 3},
                                                      {{.body = "\x99"}, 3},
                                                      {{.status = 401}, 3},
                                                      {{.status = 500}, 1},
                                                      {{.status = 600}, 1}};
    for (const auto& [response, attempts] : cases) {
        Answer(LOGIN, response);
        const std::size_t before = Count(LOGIN);
        Launch();
        // Attempts come at 0, 10 and 20 seconds, so 35 seconds would also reveal a fourth at 30.
        Play(35);
        EXPECT_EQ(Count(LOGIN) - before, attempts) << response.status;
        EXPECT_FALSE(Core().IsLoggedIn());
    }
}

TEST_F(SessionTest, EveryRequestEndsInOneResultOrOneReport) {
    Launch("{requestTimeOut: 1}");
    const std::string url = server.Url() + "/x";
    std::string maintenance;
    int reports = 0;
    const engine::Object listener;
    ZelkCore::OnMaintain().Connect(&listener, [&](const std::string& message) { maintenance = message; });
    ZelkCore::OnApiError().Connect(&listener, [&](const auto&, auto, const auto&) { ++reports; });

    // The order matters. The one-second timeout turns the long delay into a connection error, and
    // the 600 puts the core out of service, so the last request gets a 403 although the server
    // would have answered it.
    const std::pair<Response, std::string> cases[] = {
        {{.body = "hello"}, "ok hello"},
        {{.body = "throw"}, "500 thrown"},
        {{.status = 404, .body = R"({"Message": "gone"})"}, "404 gone"},
        {{.status = 503}, "503 HTTP 503"},
        {{.delay = 1h}, "502 Connection Error"},
        {{.status = 401}, "401 Unauthorized"},
        {{.status = 600, .body = R"({"Message": "back soon"})"}, "600 back soon"},
        {{}, "403 Zelk is not Init"},
    };
    for (const auto& [response, outcome] : cases) {
        Answer("/x", response);
        EXPECT_EQ(Get(url), outcome);
    }
    EXPECT_EQ(Count(LOGIN), 2u); // The 401 started one; maintenance did not.
    EXPECT_EQ(maintenance, "back soon");
    // Without forced authentication a request still goes out after maintenance and fails only at
    // the connection.
    EXPECT_EQ(Get(CLOSED_PORT, false), "502 Connection Error");
    network.reachable = false;
    EXPECT_EQ(Get(url, false), "504 Network is not available");
    // Seven of the cases above fail, and the closed port and the missing network add two more.
    EXPECT_EQ(reports, 9);
}

TEST_F(SessionTest, FailedReloginsBackOffAndOneWatcherServesEveryInit) {
    Launch();
    Core().Init();
    Core().Init();
    Settle();
    Answer(LOGIN, {.status = 500});
    const std::size_t before = Count(LOGIN);
    // The gaps double from 10 to 160 seconds and are then capped at 300 instead of 320. The extra
    // Init calls must not add watchers, which would show as extra logins.
    EXPECT_THAT(ReloginsAfterA401(8, 700), ElementsAre(0, 10, 30, 70, 150, 310, 610));

    AnswerLogin();
    // The next relogin is due at 910 seconds; playing from 700 to 1000 covers it, and it is the
    // eighth.
    Play(300);
    EXPECT_TRUE(Core().IsLoggedIn());
    EXPECT_EQ(Count(LOGIN) - before, 8u);
}

TEST_F(SessionTest, EverySuccessfulLoginEndsTheReloginBackOff) {
    // Three ways to log in successfully: by hand, through a 401 on an ordinary request, and by the
    // back-off's own next attempt. The third comes 40 seconds after the last failure, since the
    // gaps so far were 10 and 20.
    const std::function<void()> logins[] = {
        [] { Core().Init(); },
        [this] { EXPECT_EQ(Get(server.Url() + "/x"), "401 Unauthorized"); },
        [this] { EXPECT_THAT(ReloginsAfterA401(1, 60), ElementsAre(40)); },
    };
    for (const auto& login : logins) {
        AnswerLogin();
        Launch();
        Answer(LOGIN, {.status = 500});
        EXPECT_THAT(ReloginsAfterA401(3, 40), ElementsAre(0, 10, 30));
        AnswerLogin();
        login();
        Settle();
        EXPECT_TRUE(Core().IsLoggedIn());
        Answer(LOGIN, {.status = 500});
        // Starting again at 0, 10 and 30 proves the reset; a back-off that went on would wait
        // longer.
        EXPECT_THAT(ReloginsAfterA401(3, 40), ElementsAre(0, 10, 30));
    }
}

TEST_F(SessionTest, EachLoginRefillsTheBudgetSoThatExpiredTokensNeverEndTheSession) {
    Launch();
    Answer("/x", {.status = 401});
    // Five expired tokens are more than the budget of three attempts, so the session survives only
    // if every login refills it.
    for (int expired = 0; expired < 5; ++expired) {
        EXPECT_EQ(Get(server.Url() + "/x"), "401 Unauthorized");
        Settle();
        EXPECT_TRUE(Core().IsLoggedIn()) << expired;
    }
    EXPECT_EQ(Count(LOGIN), 6u);
}

TEST_F(SessionTest, AFormUploadLogsInAgainOnA401WithoutAReport) {
    Launch();
    Answer("/form", {.status = 401});
    MultiPartForm form;
    // The file holds the text of the first boundary candidate, so the form has to move on to
    // zelk-form-1 to keep its parts apart.
    form.AddFile("save", "a.bin", "--zelk-form-0");
    // The 401 starts a new login but must not reach this error callback.
    Core().SendMultiPartFormData<std::string>(form, {server.Url() + "/form", "POST"}, true, {},
                                              [](auto, const auto&) { ADD_FAILURE(); });
    Settle();
    EXPECT_EQ(Last("/form").Header("Content-Type"), "multipart/form-data; boundary=zelk-form-1");
    EXPECT_EQ(Last("/form").Header("Authorization"), "Bearer token");
    EXPECT_FALSE(Last("/form").headers.contains("PackageName"));
    EXPECT_EQ(Count(LOGIN), 2u);
}

TEST_F(SessionTest, TheBackgroundTransportReportsAMissingTokenOnTheMainThread) {
    Launch("{autoInit: false}");
    std::vector<std::string> heard;
    const engine::Object listener;
    ZelkCore::OnApiError().Connect(&listener,
                                   [&, main = std::this_thread::get_id()](const auto&, auto code, const auto& message) {
                                       EXPECT_EQ(std::this_thread::get_id(), main);
                                       heard.push_back(fmt::format("{} {}", code, message));
                                   });
    const RequestInfo request(server.Url() + "/x", "GET", [&](const std::string& body) { heard.push_back(body); });
    // The server would answer "hello" from the start, so the 401 heard first comes from the SDK
    // itself, for want of a token.
    Answer("/x", {.body = "hello"});
    Core().SendRequestAsync(request, [&] { heard.push_back("failed"); });
    Play(0.1);
    Core().Init();
    Settle();
    Core().SendRequestAsync(request, {});
    Settle();
    // The request's own failure callback runs before the error signal, which waits for the main
    // thread.
    EXPECT_THAT(heard, ElementsAre("failed", "401 Not Logged", "hello"));
}

} // namespace
} // namespace zelk
