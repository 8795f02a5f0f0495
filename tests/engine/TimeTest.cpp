/*
 * Steps the app through routines, tweens and timers with a Probe that counts calls, and checks
 * when and how often they run; date parsing is tested apart, without the app. In the test bodies
 * Wait advances the app, while in the coroutines Inner and Outer it is what they await.
 */
#include "engine/time/Time.h"
#include "Probe.h"
#include "engine/time/DateTime.h"

namespace engine {
namespace {

using TimeTest = ProbeTest;

TEST_F(TimeTest, ChainedWaitsDoNotDriftAndFollowTheTimeScale) {
    Probe& probe = AddProbe();
    // At 60 frames a second a wait of 0.025 s ends between two frames. Rounding each wait up to a
    // frame would give 300 calls in 10 s; carrying the remainder over gives 400.
    probe.StartRoutine(probe.Every(0.025f, [&] { probe.Count(); })); // A frame and a half.
    Wait(10);
    EXPECT_EQ(probe.number, 400);
    Time().scale = 0;
    bool called = false;
    probe.AfterRealtime(0.5f, [&] { called = true; });
    Wait(1);
    EXPECT_TRUE(called);
    Time().scale = 1.5f;
    Wait(1);
    // One second at a scale of 1.5 adds 1.5 / 0.025 = 60 calls, and the stopped second added none.
    EXPECT_EQ(probe.number, 460);
}

TEST_F(TimeTest, ARoutineMayEndItselfFromInside) {
    const std::function<void(Probe&, RoutineHandle&)> endings[] = {
        [](Probe&, RoutineHandle& self) { self.Stop(); },
        [](Probe& host, RoutineHandle&) { host.GetNode().Destroy(); },
        [](Probe& host, RoutineHandle&) { host.SetActive(false), host.SetActive(true); },
    };
    for (const auto& end : endings) {
        Probe& probe = AddProbe();
        RoutineHandle handle;
        int steps = 0;
        // Many steps fall due within one frame, so a routine that outlived its ending would count
        // on at once. The lambda still counts after the ending returns, so its captures must
        // outlast the stop.
        handle = probe.StartRoutine(probe.Every(0.001f, [&] { end(probe, handle), ++steps; }));
        Wait(0.2);
        EXPECT_EQ(steps, 1);
        EXPECT_FALSE(handle.IsRunning());
    }
}

Routine Inner(bool fail) {
    co_await Wait(1);
    if (fail) throw std::runtime_error("inner");
}

Routine Outer(int* steps) {
    co_await Inner(false);
    ++*steps;
    co_await Inner(true);
    ++*steps;
}

TEST_F(TimeTest, RoutinesNestAndTheirErrorsSurface) {
    int steps = 0;
    AddProbe().StartRoutine(Outer(&steps));
    Wait(1);
    EXPECT_EQ(steps, 1);
    // The error of the second Inner passes through Outer and out of the app's step, so the second
    // count is not reached.
    EXPECT_THROW(Wait(1), std::runtime_error);
    EXPECT_EQ(steps, 1);
}

TEST_F(TimeTest, ATweensStepsRunInTurnFromWhereTheLastEnded) {
    Probe& probe = AddProbe();
    Node& node = probe.GetNode();
    tween::MoveLocal(node, {4, 0}, 1)
        .ThenWait(0.5f)
        .Then(tween::MoveLocal(node, {4, 8}, 1).SetEase(Ease::Linear))
        .Then(tween::PunchScale(node, 0.5f, 0.5f))
        .ThenCall(&probe, [&] { probe.Count(); });
    Wait(0.5);
    // Halfway through, the default ease is three quarters of the way; a linear one would be at 2.
    EXPECT_NEAR(node.at.x, 3, 1e-4);
    // The move ends at 1 s and the pause at 1.5 s, so at 2 s the linear second move is halfway to
    // 8.
    Wait(1.5);
    EXPECT_NEAR(node.at.y, 4, 1e-4);
    Wait(0.6);
    EXPECT_GT(node.scale.x, 1.3f);
    EXPECT_EQ(probe.number, 0);
    Wait(0.4);
    EXPECT_EQ(node.at, Vec2(4, 8));
    EXPECT_EQ(node.scale, Vec2(1));
    EXPECT_EQ(probe.number, 1);
}

TEST(DateTimeTest, ParsesTheUsualFormsAndNothingElse) {
    const std::pair<const char*, const char*> cases[] = {
        {"2024-05-01T07:08:09.1234560", "2024-05-01T07:08:09.1234560"},
        {"2024-05-01T07:08:09+07:00", "2024-05-01T07:08:09.0000000"},
        {"2024/05/01 07:08", "2024-05-01T07:08:00.0000000"},
        {"5/1/2024", "2024-05-01T00:00:00.0000000"},
        {"0001-01-01T00:00:00.0000000", "0001-01-01T00:00:00.0000000"},
        {"", ""},
        {"2023-02-29", ""},
        {"2024-05-01T25:00:00", ""},
        {"2024-05-01x", ""},
    };
    for (const auto& [text, expected] : cases) {
        // An empty result stands for text that was refused. Where a form leaves the order open,
        // the month comes first: 5/1/2024 is the first of May.
        const auto parsed = TryParseDateTime(text);
        EXPECT_EQ(parsed ? FormatDateTime(*parsed) : "", expected) << text;
    }
}

} // namespace
} // namespace engine
