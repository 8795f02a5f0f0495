/*
 * Lets a walker chase a target across a grid of 8 by 6 units and measures where it ends and how
 * far it went. Colliders count once Scan has run, so the tests scan again after adding or
 * destroying ground. Each step also checks that the walker does not go from open ground onto
 * blocked ground.
 */
#include "FieldTest.h"

#include "engine/Random.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/navigation/PathFollower.h"

namespace engine {
namespace {

class NavigationTest : public FieldTest {
protected:
    NavigationTest() { walker.GetComponent<DestinationSetter>()->target = target; }

    /// Lets the walker go for some seconds, and returns how far it went.
    float Walk(double seconds) {
        float length = 0;
        // Frames are a sixtieth of a second. Walk(0.01) still runs one frame, since 0 is below
        // 0.6.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            const Vec2 before = walker.Position();
            const auto wasOpen = grid.NearestNode(before);
            Frame();
            length += glm::distance(before, walker.Position());
            const auto isOpen = grid.NearestNode(walker.Position());
            // Looks just at the change from open to blocked, so a walker that starts inside an
            // obstacle may walk out of it.
            if (wasOpen && isOpen && wasOpen->walkable && !isOpen->walkable)
                ADD_FAILURE() << "Walked onto blocked ground";
        }
        return length;
    }

    float DistanceTo(Vec2 point) const { return glm::distance(walker.Position(), point); }

    NavigationGrid& grid = AddWith<NavigationGrid>("NavigationGrid: {size: [8, 6]}");
    Node& target = Add("at: [3, 0]");
    PathFollower& walker = AddWith<PathFollower>("{at: [-3, 0], PathFollower: {maxSpeed: 2}, DestinationSetter: {}}");
};

TEST_F(NavigationTest, AWalkerGoesStraightAtItsSpeedUnlessStoppedOrLeftWithoutATarget) {
    // The parent's scale and mirroring must not alter the speed in the world: one second at 2
    // leads from -5 to -3.
    walker.GetNode().SetParent(Add("{at: [1, 1], scale: 2, mirrored: true}"));
    walker.Teleport({-5, 0});
    Add("Collider: {box: [8, 2], tag: Walkable}");
    grid.Scan();
    Walk(1);
    EXPECT_LT(DistanceTo({-3, 0}), 1e-3);
    walker.isStopped = true;
    EXPECT_EQ(Walk(1), 0);
    walker.isStopped = false;
    walker.GetNode().SetPosition({2, 0.5f});
    Walk(1);
    EXPECT_LT(DistanceTo({3, 0}), 1e-3);
    target.at.x = 0;
    target.Destroy();
    EXPECT_EQ(Walk(1), 0);

    // The walkable box is 2 high around 0, so ground is open up to 1. Beyond the grid's edge at 4
    // there is no node at all.
    EXPECT_TRUE(grid.NearestNode({0, 0.9f})->walkable);
    EXPECT_FALSE(grid.NearestNode({0, 1.1f})->walkable);
    EXPECT_FALSE(grid.NearestNode({4.1f, 0}));
}

TEST_F(NavigationTest, ItTakesTheShortWayRoundAWallThatAppears) {
    grid.Scan();
    Walk(0.5);
    Add("{at: [0, 0.5], Collider: {box: [0.2, 4], tag: Obstacle}}");
    grid.Scan();
    // After half a second the walker is at -2. The wall's lower end, at -1.5, is nearer than its
    // upper end at 2.5, which gives 2.5 + 3.35 units.
    EXPECT_NEAR(Walk(5), std::hypot(2, 1.5) + std::hypot(3, 1.5), 0.25);
    EXPECT_LT(DistanceTo({3, 0}), 1e-3);
}

TEST_F(NavigationTest, ItLeavesBlockedGroundAndStopsAsNearAsItCanGet) {
    Add("{at: [-3, 0], Collider: {circle: 0.5, tag: Obstacle}}");
    // Taller than the grid, so there is no way round. The near face is at 0.9, and the walker has
    // to stop just before it.
    Node& wall = Add("{at: [1, 0], Collider: {box: [0.2, 9], tag: Obstacle}}");
    grid.Scan();
    Walk(5);
    EXPECT_LT(DistanceTo({0.85f, 0}), 0.06);
    wall.Destroy();
    grid.Scan();
    Walk(2);
    EXPECT_LT(DistanceTo({3, 0}), 1e-3);
}

TEST_F(NavigationTest, ItCatchesAMovingTargetAmongRocks) {
    // The rocks leave gaps between them, so all open ground is connected.
    Random random(7);
    for (int x = -3; x <= 3; ++x)
        for (int y = -2; y <= 2; ++y)
            Add(fmt::format("{{at: [{}, {}], rotation: {}, Collider: {{ellipse: [0.8, 0.4], tag: Obstacle}}}}", x, y,
                            random.Range(0, 180)));
    grid.Scan();
    for (int chase = 0; chase < 30; ++chase) {
        const Vec2 from = target.at, to(random.Range(-3.9f, 3.9f), random.Range(-2.9f, 2.9f));
        for (int frame = 1; frame <= 60; ++frame) {
            target.at = Lerp(from, to, frame / 60.0f);
            Walk(0.01);
        }
        Walk(7);
        // The random goal may lie inside a rock. Then the walker can only come near, and the wider
        // tolerance applies.
        EXPECT_LT(DistanceTo(to), grid.NearestNode(to)->walkable ? 1e-3 : 0.35) << "chase " << chase;
    }
}

} // namespace
} // namespace engine
