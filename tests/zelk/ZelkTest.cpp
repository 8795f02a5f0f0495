/*
 * Runs the app against a loopback server whose answers come from a table of routes, and keeps
 * engine time and network traffic in step. Launch starts a fresh app, Play alternates frames with
 * Settle, and Background pauses and resumes so that queued events are flushed. The test thread
 * changes the routes while the server reads them, so both sides take routesMutex.
 */
#include "ZelkTest.h"

#include "engine/assets/DataFolder.h"
#include "zelk/ZelkInitialization.h"

namespace zelk {

platform::HttpResponse TestNetwork::Fetch(const platform::HttpRequest& request) {
    const int now = ++running;
    // Raises the maximum without a lock. A failed exchange reloads most, so the loop ends as soon
    // as another thread has stored a value at least as high.
    for (int most = mostRunning; most < now && !mostRunning.compare_exchange_weak(most, now);) {
    }
    const int number = ++fetches;
    // With refuseEvery at 3, fetches 3, 6 and 9 go to the closed port; at 0 none do.
    const bool refused = refuseEvery > 0 && number % refuseEvery == 0;
    auto response = real.Fetch(refused ? platform::HttpRequest{.url = CLOSED_PORT} : request);
    --running;
    return response;
}

ZelkTest::ZelkTest()
    : server([this](const Request& request) {
          // The lock is held while the handler runs, so a handler must not call Answer.
          const std::lock_guard lock(routesMutex);
          const auto route = routes.find(request.path);
          return route == routes.end() ? Response{} : route->second(request);
      }) {
    // network has already taken its reference to the real client, so it does not end up wrapping
    // itself.
    services.http = &network;
    Answer(CONFIG, {.body = "{}"});
    AnswerLogin();
}

void ZelkTest::Launch(const std::string& settings) {
    Restart();
    // Must come before LoadSettings, which would otherwise miss the overrides.
    engine::GameData().OverrideSettings("ZelkSettings: " + settings, "test");
    ZelkCore::Initialize();
    ZelkInitialization::UseOneHost(server.Url());
    ZelkInitialization::LoadSettings();
    ZelkInitialization::OnRuntimeInitialized();
    app->Step(0);
    Settle();
}

void ZelkTest::Settle() {
    const ZelkCoreBase* core = ZelkCoreBase::GetInstance();
    // Callbacks run by Poll may start further requests, so a chain such as config, login and
    // versions is waited out as a whole.
    while (network.IsBusy() || (core && core->IsSending())) {
        network.Poll();
        std::this_thread::sleep_for(100us);
    }
}

void ZelkTest::Play(double seconds) {
    Settle();
    for (auto frames = std::llround(seconds * playtest::VirtualFrontEnd::FRAMES_PER_SECOND); frames > 0; --frames) {
        Frame();
        Settle();
    }
}

void ZelkTest::Background(double seconds) {
    using Kind = platform::InputEvent::Kind;
    Settle();
    frontEnd.input.Push({Kind::Paused});
    app->Step(0);
    Settle();
    // Moves the clock without playing any frames, as if the app had been suspended.
    frontEnd.clock.Advance(seconds);
    frontEnd.input.Push({Kind::Resumed});
    app->Step(0);
}

void ZelkTest::Answer(const std::string& path, Response response) {
    Answer(path, [response](const Request&) { return response; });
}

void ZelkTest::Answer(const std::string& path, support::LoopbackServer::Handler handler) {
    const std::lock_guard lock(routesMutex);
    routes[path] = std::move(handler);
}

void ZelkTest::AnswerLogin(const std::function<void(LoginResponse&)>& change) {
    // The time is fixed here, not at each login, so later logins receive the same, by then older,
    // stamp.
    LoginResponse response{.accessToken = "token", .utcTime = ToTicks(frontEnd.clock.UtcNow()), .allowTracking = true};
    if (change) change(response);
    Answer(LOGIN, {.body = ToMessagePack(response)});
}

std::vector<EventBatch> ZelkTest::Batches() const {
    std::vector<EventBatch> batches;
    for (const Request& request : server.Requests(BATCH)) batches.push_back(*FromMessagePack<EventBatch>(request.body));
    return batches;
}

std::vector<std::string> ZelkTest::AllEvents() {
    Background();
    std::vector<std::string> lines;
    for (const EventBatch& batch : Batches()) {
        for (const EventItem& event : batch) {
            std::string& line = lines.emplace_back(event.eventName);
            const std::vector<Parameter> parameters = event.parameters.Unpack();
            // Skips the two stamps at the front, so every event must carry at least those two
            // parameters.
            for (const auto& [name, value] : std::span(parameters).subspan(2)) line += " " + name + "=" + value;
        }
    }
    return lines;
}

} // namespace zelk
