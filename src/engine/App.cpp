/*
 * Drives the game frame by frame and owns the lifetime of the per-type state behind AppLocal. The
 * constructor publishes the services and the owning thread first, because everything made
 * afterwards reaches them through Platform() and AppLocal. Run then alternates Step and Draw until
 * a quit is requested, and Quit saves and tells the components. TearDown undoes the construction,
 * and the services go only after the state that may still use them.
 */
#include "engine/App.h"

#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Types.h"
#include "engine/animation/Tween.h"
#include "engine/assets/DataFolder.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Phases.h"
#include "engine/scene/SceneTree.h"
#include "engine/time/Time.h"
#include "engine/ui/InputRouter.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Input.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>

namespace engine {
namespace {

/// A stall is played as a frame of this length, so the game never leaps.
constexpr float LONGEST_FRAME = 0.25f;

struct OwnedLocal {
    std::size_t index;
    void (*destroy)(void*);
};

struct QuitRequest {
    bool made = false;
};

// Holds a value from construction until the end of TearDown; that is how a second App is refused.
std::optional<platform::Services> currentServices;
std::vector<OwnedLocal> ownedLocals;

// A handler may destroy a component further down the list, so each handle is tested just before
// its call.
void TellComponents(const std::function<void(Component&)>& message) {
    for (const Handle<Component>& component : Scenes().ActiveComponents())
        if (component) message(*component);
}

} // namespace

const platform::Services& Platform() {
    return currentServices.value();
}

// Runs once for each T, from the static in AppLocal, so a type keeps its index through later Apps.
std::size_t detail::NewAppLocalIndex() {
    static std::size_t count = 0;
    return count++;
}

void detail::OffTheAppThread() {
    // Not an exception, which a worker could catch and log away.
    std::fputs("The App's state was reached from a thread other than the one that made the App\n", stderr);
    std::abort();
}

void detail::AddAppLocal(std::size_t index, void* object, void (*destroy)(void*)) {
    if (index >= appLocals.size()) appLocals.resize(index + 1);
    appLocals[index] = object;
    ownedLocals.push_back({index, destroy});
}

void RequestQuit() {
    AppLocal<QuitRequest>().made = true;
}

bool IsQuitRequested() {
    return AppLocal<QuitRequest>().made;
}

App::App(const platform::Services& services, const AppOptions& options) {
    if (currentServices) throw std::logic_error("another App is still running");
    currentServices = services;
    detail::appThread = std::this_thread::get_id();
    try {
        Rng() = Random(options.seed);
        GameData().Open(options.dataFolder);
        RegisterEngineTypes(Types());
    } catch (...) {
        // A constructor that throws gets no destructor call, so the state made so far is released
        // here.
        TearDown();
        throw;
    }
}

App::~App() {
    if (std::uncaught_exceptions() == 0) Quit();
    TearDown();
}

void App::TearDown() {
    Scenes().DestroyAll();
    Platform().http->CancelAll();
    AppLocal<RoutineScheduler>().Clear();
    // Newest first: a T whose constructor used another local was registered after it, and so goes
    // before it. A destructor may even make a new local; the loop runs until none is left.
    while (!ownedLocals.empty()) {
        const OwnedLocal local = ownedLocals.back();
        ownedLocals.pop_back();
        local.destroy(std::exchange(detail::appLocals[local.index], nullptr));
    }
    currentServices.reset();
    detail::appThread = std::thread::id();
}

void App::Step(float seconds) {
    FrameTime& time = Time();
    Phases& phases = AppLocal<Phases>();
    time.Advance(seconds);

    ReadInput();
    Platform().http->Poll();
    Scenes().ActivateLoadedScene();

    // Pays real time off in whole steps. If a step were 0.02 s and 0.05 s were owed, two ticks
    // would run and 0.01 s would carry over. The tolerance lets a debt that rounding left just
    // short of a step count as one.
    for (fixedTimeOwed += time.delta; fixedTimeOwed + TIME_TOLERANCE >= FIXED_STEP; fixedTimeOwed -= FIXED_STEP)
        phases.Run(Phase::FixedTick);
    phases.Run(Phase::Tick);
    AppLocal<RoutineScheduler>().ResumeDue();
    AppLocal<TweenScheduler>().Advance();
    phases.Run(Phase::Animate);
    phases.Run(Phase::Layout);

    phases.DropFinished();
    Scenes().FreeDestroyed();
    Prefs().Commit();
}

void App::Draw() {
    DrawFrame(*Platform().display);
}

void App::Run() {
    auto last = Platform().clock->Uptime();
    while (!IsQuitRequested()) {
        const auto now = Platform().clock->Uptime();
        // A stall of 3 s advances the game by 0.25 s; the other 2.75 s are dropped, since `last`
        // still moves to `now`.
        Step(std::min(std::chrono::duration<float>(now - last).count(), LONGEST_FRAME));
        last = now;
        Draw();
    }
    Quit();
}

void App::Quit() {
    if (std::exchange(hasQuit, true)) return;
    Prefs().Flush(); // Before anything that may wait on the network.
    TellComponents([](Component& component) { component.OnAppQuit(); });
    // Stores what the OnAppQuit handlers have just written.
    Prefs().Flush();
}

void App::ReadInput() {
    using Kind = platform::InputEvent::Kind;
    InputRouter& router = AppLocal<InputRouter>();
    for (const platform::InputEvent& event : Platform().input->Poll()) {
        switch (event.kind) {
        case Kind::Quit: RequestQuit(); break;
        case Kind::FocusLost:
        case Kind::FocusGained:
            TellComponents([&](Component& component) { component.OnAppFocus(event.kind == Kind::FocusGained); });
            break;
        case Kind::Paused:
        case Kind::Resumed:
            TellComponents([&](Component& component) { component.OnAppPause(event.kind == Kind::Paused); });
            Prefs().Flush();
            break;
        default: router.Queue(event);
        }
    }
    // Runs after the whole batch is queued, so focus and pause handlers have been called before
    // the router dispatches.
    router.Dispatch();
}

} // namespace engine
