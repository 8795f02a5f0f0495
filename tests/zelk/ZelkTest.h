/// The SDK in a running engine, with every host on a loopback server that plays the services.
#pragma once

#include "engine/Preferences.h"
#include "engine/scene/SceneTree.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "zelk/ZelkCore.h"
#include "zelk/core/analytics/ZelkAnalytics.h"

namespace zelk {

using namespace std::literals;
using namespace testing;
using Request = support::LoopbackServer::Request;
using Response = support::LoopbackServer::Response;

inline const std::string CONFIG = "/api/config", LOGIN = "/api/auth/sdk/login", BATCH = "/api/analytic/log/event/batch",
                         SESSION_TIME = "/api/analytic/log/sessiontime", PROPERTIES = "/api/user/set",
                         VERSIONS = "/api/app/setSDKVersion", TESTER = "/api/tester/check/appinfo";
/// Nothing listens here.
inline const std::string CLOSED_PORT = "http://127.0.0.1:1";

/// The real HTTP client, on a network that the test controls.
class TestNetwork final : public platform::Http {
public:
    explicit TestNetwork(platform::Http& real) : real(real) {}

    void Send(platform::HttpRequest request, Callback done) override { real.Send(std::move(request), std::move(done)); }
    void Poll() override { real.Poll(); }
    void CancelAll() override { real.CancelAll(); }
    platform::HttpResponse Fetch(const platform::HttpRequest& request) override;
    bool IsBusy() const override { return real.IsBusy(); }
    bool IsReachable() const override { return reachable; }

    std::atomic<bool> reachable = true;
    std::atomic<int> refuseEvery = 0; ///< Sends every so-manyth Fetch to a closed port.
    std::atomic<int> fetches = 0, running = 0, mostRunning = 0;

private:
    platform::Http& real;
};

class ZelkTest : public support::EngineTest {
protected:
    ZelkTest();
    ~ZelkTest() override { app.reset(); }

    /// Starts a new app as main() would, with `settings` laid over the SDK's, and lets its first requests end.
    void Launch(const std::string& settings = "{}");
    /// Waits until no request is in flight.
    void Settle();
    /// Runs frames; time stands still while a request is in flight.
    void Play(double seconds);
    /// Sends the app to the background for so long, and brings it back.
    void Background(double seconds = 0);

    void Answer(const std::string& path, Response response);
    void Answer(const std::string& path, support::LoopbackServer::Handler handler);
    /// Logins get the token "token", the device's time and leave to track, unless `change` says otherwise.
    void AnswerLogin(const std::function<void(LoginResponse&)>& change = {});

    std::size_t Count(const std::string& path) const { return server.Requests(path).size(); }
    Request Last(const std::string& path) const { return server.Requests(path).at(Count(path) - 1); }
    std::vector<EventBatch> Batches() const;
    /// Flushes the queues, then gives every event that has arrived as "name a=1 b=2", without its two stamps.
    std::vector<std::string> AllEvents();

    static ZelkCore& Core() { return ZelkCore::Instance(); }

    TestNetwork network{*services.http};
    std::mutex routesMutex;
    std::map<std::string, support::LoopbackServer::Handler> routes;
    support::LoopbackServer server;
};

} // namespace zelk
