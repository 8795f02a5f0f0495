/*
 * Draws particles and trails, and checks the colours at points worked out from speed, age and
 * lifetime. The points are in pixels from the middle of the field, with 150 pixels to a unit.
 */
#include "FieldTest.h"

#include "engine/Random.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Trail.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ParticlesTest : public FieldTest {
protected:
    ParticleSystem& AddSystem(const std::string& keys) {
        // The sprite is plain white, so the colour seen is the one that the system gives it.
        GameData().Provide("art/dot.svg", R"(<svg viewBox="-10 -10 20 20" width="20" height="20">
            <rect x="-10" y="-10" width="20" height="20" fill="#ffffff"/></svg>)");
        return AddWith<ParticleSystem>("{SortingGroup: {}, ParticleSystem: {sprite: dot, " + keys + "}}");
    }
};

TEST_F(ParticlesTest, ABurstFliesFallsDiesAndComesAgainOnActivation) {
    // A copy of the game's random generator. It has to agree with the original at the end, which
    // shows that the particles drew nothing from it.
    Random rules = Rng();
    ParticleSystem& system = AddSystem("burst: 1, lifetime: 1.2, speed: 200, direction: 0, spread: 0, gravity: 200, "
                                       "color: '#ff0000', endColor: '#0000ff'");
    Wait(1);
    // After one second the particle is 200 to the side and has fallen by 200 / 2 = 100. At 1 of
    // 1.2 seconds it is almost wholly blue.
    EXPECT_THAT(Look({{0, 0}, {200, -100}}), ElementsAre("", "b"));
    Wait(0.5);
    EXPECT_THAT(Look({{100, -25}, {300, -225}}), ElementsAre("", ""));
    system.SetActive(false);
    system.SetActive(true);
    EXPECT_THAT(Look({{0, 0}}), ElementsAre("r"));
    EXPECT_EQ(Rng().Next(), rules.Next());
}

TEST_F(ParticlesTest, AStreamThatWasNeverDrawnIsThereWhenItIsAndRunsOutWhenStopped) {
    ParticleSystem& system = AddSystem("rate: 2, loop: true, lifetime: 1.25, speed: 100, spread: 0");
    app->Step(3600);
    // Two a second at speed 100 stand 50 pixels apart. The one due at 150 would be 1.5 seconds
    // old, past its lifetime of 1.25.
    EXPECT_THAT(Look({{0, 25}, {0, 50}, {0, 100}, {0, 150}}), ElementsAre("", "rgb", "rgb", ""));
    Wait(0.25);
    system.Stop();
    Wait(0.75);
    // The last one came out a second ago and is at 100; with none after it, 50 is empty.
    EXPECT_THAT(Look({{0, 50}, {0, 100}}), ElementsAre("", "rgb"));
}

TEST_F(ParticlesTest, OnlyThoseInWorldSpaceStayBehind) {
    Node& world = AddSystem("burst: 1, worldSpace: true, color: '#ff0000'").GetNode();
    Node& local = AddSystem("burst: 1, color: '#00ff00'").GetNode();
    world.at = {0, 1};
    // Draws without looking at a point, so that the burst is out before the nodes move.
    Look({});
    world.at.x = local.at.x = 1;
    Frame();
    EXPECT_THAT(Look({{0, 150}, {150, 150}, {0, 0}, {150, 0}}), ElementsAre("r", "", "", "g"));
}

TEST_F(ParticlesTest, ATrailFollowsItsNodeAndRunsOut) {
    Trail& trail =
        AddWith<Trail>("{SortingGroup: {}, Trail: {width: 60, time: 0.5, color: '#ff0000', endColor: '#ff0000'}}");
    const auto fly = [&] {
        for (int frame = 0; frame <= 60; ++frame) {
            trail.GetNode().at.x = frame / 30.0f;
            Frame();
        }
    };
    fly();
    // The node covers 150 pixels in the trail's half second, so nothing is left at 100. The trail
    // also narrows towards its end: at 200 it is about 10 to each side, at 290 nearly 30.
    EXPECT_THAT(Look({{100, 0}, {200, 0}, {200, 20}, {290, 20}}), ElementsAre("", "r", "", "r"));
    Wait(0.5);
    EXPECT_THAT(Look({{290, 0}}), ElementsAre(""));
    fly();
    trail.Clear();
    EXPECT_THAT(Look({{290, 0}}), ElementsAre(""));
}

} // namespace
} // namespace engine
