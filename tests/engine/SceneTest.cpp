/*
 * Checks the lifetime of nodes and components: the order of their hooks, what handles and
 * callbacks do once an object is destroyed or pooled, scene changes, signals and events. Probes
 * record their hooks or count calls, and the tests compare the record or the number afterwards.
 */
#include "Probe.h"
#include "engine/assets/DataFolder.h"
#include "engine/scene/EventBus.h"

#include <thread>

namespace engine {
namespace {

using SceneTest = ProbeTest;
using testing::ElementsAre;

TEST_F(SceneTest, EveryBootComesFirstAndStartComesOnce) {
    Node& a = Add("{name: A, Probe: {}, children: [{name: B, Probe: {}}, {name: Off, active: false, Probe: {}}]}");
    Frame();
    a.SetActive(false);
    a.SetActive(true);
    Frame();
    a.Destroy();
    // The inactive node is booted and destroyed with the rest, but is never activated or started.
    // Reactivation does not repeat Start, and each deactivation comes before the first
    // destruction.
    EXPECT_THAT(Probe::Calls(),
                ElementsAre("A.Boot", "B.Boot", "Off.Boot", "A.OnActivated", "B.OnActivated", "A.Start", "B.Start",
                            "A.OnDeactivated", "B.OnDeactivated", "A.OnActivated", "B.OnActivated", "A.OnDeactivated",
                            "B.OnDeactivated", "A.OnDestroyed", "B.OnDestroyed", "Off.OnDestroyed"));
}

TEST_F(SceneTest, AnObjectMayDestroyItselfAndItsHandlesStayEmpty) {
    Probe& probe = AddProbe();
    const Handle<Probe> handle = probe;
    probe.onTick = [&] {
        probe.GetNode().Destroy();
        // Writing to the object after its destruction is part of the test: it has to last until
        // its own tick returns, though the handle is already empty.
        probe.number = 1;
        EXPECT_FALSE(handle);
    };
    Frame();
    for (int i = 0; i < 4; ++i) AddProbe(); // Takes the freed slots.
    // The new probes may sit where the old one was, and the handle must not take one of them for
    // it.
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Count(), std::logic_error);
}

TEST_F(SceneTest, NothingThatWaitsOnAPooledObjectReachesItsNextLife) {
    GameData().Provide("templates/unit.yaml", "Probe: {}");
    const auto unit = Template<Probe>::Load("unit");
    Probe& first = pool::Spawn(*unit, Scenes().SceneRoot(), {2, 1});
    const Life<Probe> life = first;
    // The guarded callback, the delay, the routine and the tween are four ways to reach the object
    // later. The wait of one second below would let each of them act.
    const auto guarded = Guard(&first, [&] { first.Count(); });
    first.After(0.5f, guarded);
    first.StartRoutine(first.Every(0.1f, [&] { first.Count(); }));
    tween::Scale(first.GetNode(), 3, 1);

    pool::Despawn(first.GetNode());
    // The second call must change nothing. Had it put the object into the pool twice, the two
    // spawns after the frame would both return it.
    pool::Despawn(first.GetNode());
    EXPECT_EQ(first.Position(), Vec2(2, 1));
    EXPECT_NE(&pool::Spawn(*unit, Scenes().SceneRoot()), &first) << "reused within the frame";
    Frame();
    EXPECT_EQ(&pool::Spawn(*unit, Scenes().SceneRoot()), &first);
    EXPECT_NE(&pool::Spawn(*unit, Scenes().SceneRoot()), &first);
    Wait(1);
    Callback{guarded}();
    EXPECT_FALSE(life);
    EXPECT_EQ(first.number, 0);
    EXPECT_EQ(first.GetNode().scale, Vec2(1));
}

TEST_F(SceneTest, AHeldSceneWaitsAndPersistentNodesSurviveIt) {
    GameData().Provide("scenes/Next.yaml", "children: [{name: New, Probe: {}}]");
    const Handle<Probe> local = AddProbe(), kept = AddProbe();
    kept->GetNode().SetParent(Scenes().PersistentRoot());
    // With true the scene is held back, so the old one stays until AllowActivation and the next
    // frame.
    Scenes().Load("Next", true);
    Wait(1);
    EXPECT_TRUE(local);
    Scenes().AllowActivation();
    Frame();
    EXPECT_FALSE(local);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(Scenes().SceneRoot().Find("New"));
}

TEST_F(SceneTest, ASignalRunsFromASnapshotAndSkipsTheDestroyed) {
    Probe &counted = AddProbe(), &doomed = AddProbe();
    Signal<> signal;
    signal.Connect([&] {
        // Empties the signal while it is emitting. Counted still hears this emit because the list
        // was taken beforehand, while doomed is skipped as destroyed.
        signal.Clear();
        signal.Connect([] { FAIL() << "joined during the emit"; });
        doomed.GetNode().Destroy();
    });
    signal.Connect(&doomed, &Probe::Count);
    signal.Connect(&counted, &Probe::Count);
    const Signal<> copy = signal;
    signal.Emit();
    copy.Emit();
    // One call from each emit: the copy has its own list, which clearing the original left alone.
    EXPECT_EQ(counted.number, 2);
    EXPECT_EQ(doomed.number, 0);
}

TEST_F(SceneTest, TheBusRemovesExactlyTheListenerGiven) {
    Probe &a = AddProbe(), &b = AddProbe();
    EventBus::StartListening("E", &a, &Probe::Count);
    EventBus::StartListening("E", &b, &Probe::Count);
    EventBus::StopListening("E", &a, &Probe::Count);
    // The pair of object and method has to match. The second probe listens with Count, so naming
    // Boot removes nothing.
    EventBus::StopListening("E", &b, &Probe::Boot);
    EventBus::EmitEvent("E");
    EventBus::EmitEvent("Unheard");
    EXPECT_EQ(a.number, 0);
    EXPECT_EQ(b.number, 1);
}

TEST_F(SceneTest, NoOtherThreadReachesTheAppsState) {
    const auto reach = [] { std::thread([] { GameData().Exists("settings.yaml"); }).join(); };
    // The death check runs the call in a child process, so this one goes on and can show that its
    // own thread still has access.
    EXPECT_DEATH(reach(), "a thread other than the one that made the App");
    EXPECT_TRUE(GameData().Exists("settings.yaml"));
}

} // namespace
} // namespace engine
