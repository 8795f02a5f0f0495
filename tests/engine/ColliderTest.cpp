/*
 * Tests which points and shapes a collider covers, and what a trigger area reports as colliders
 * come, go or are removed. AddArea's listeners write each entry as "+name" and each exit as
 * "-name" into one list, and Step lets time pass and then hands over that list and empties it, so
 * every expectation covers only what happened since the step before.
 */
#include "FieldTest.h"

#include "engine/physics/TriggerArea.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ColliderTest : public FieldTest {
protected:
    TriggerArea& AddArea() {
        TriggerArea& area = AddWith<TriggerArea>("TriggerArea: {circle: 1, detects: Feet}");
        area.onEnter.Connect([this](Collider& other) { heard.push_back("+" + other.GetNode().name); });
        area.onExit.Connect([this](Collider& other) { heard.push_back("-" + other.GetNode().name); });
        return area;
    }

    Node& SpawnFeet(const char* name, float x = 0) {
        // The pool may hand back a node used before, so the name is set anew on every spawn.
        Node& node =
            pool::Spawn(Define<Node>("feet", "Collider: {circle: 0.1, tag: Feet}"), Scenes().SceneRoot(), {x, 0});
        node.name = name;
        return node;
    }

    std::vector<std::string> Step() {
        Wait(0.1);
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
};

TEST_F(ColliderTest, ShapesFollowTheirNodes) {
    struct Case {
        const char* node;
        Vec2 inside, outside;
    };
    // The first circle has radius 0.5 * 2 = 1 around (1, 0): (1.7, 0.7) is 0.99 away and inside,
    // (1.72, 0.72) is 1.02 away and outside. The mirrored box moves to the left, so (1, 0), where
    // it would otherwise be, must miss.
    const Case cases[] = {
        {"{at: [1, 0], scale: 2, Collider: {circle: 0.5}}", {1.7f, 0.7f}, {1.72f, 0.72f}},
        {"{mirrored: true, Collider: {box: [1, 2], offset: [1, 0]}}", {-1.5f, 1}, {1, 0}},
        {"{rotation: 90, Collider: {capsule: [4, 1]}}", {0.49f, 1.5f}, {0.45f, 1.95f}},
        {"{scale: [1, 0.5], Collider: {ellipse: [4, 2]}}", {1.3f, 0.35f}, {1.5f, 0.4f}},
        {"{Collider: {polygon: [[0, 0], [0, 2], [2, 0]]}}", {0.9f, 0.9f}, {1.1f, 1.1f}},
    };
    // The probe is tiny, so touching a shape should agree with the shape containing its centre.
    Collider& probe = AddWith<Collider>("Collider: {box: 0.002}");
    for (const auto& [yaml, inside, outside] : cases) {
        Collider& collider = AddWith<Collider>(yaml);
        // The inside point comes last, which leaves the probe within the shape; the check after
        // disabling would prove nothing otherwise.
        for (const Vec2 point : {outside, inside}) {
            probe.GetNode().at = point;
            EXPECT_EQ(collider.Contains(point), point == inside) << yaml;
            EXPECT_EQ(probe.Touches(collider), point == inside) << yaml;
        }
        collider.enabled = false;
        EXPECT_FALSE(collider.Contains(inside) || probe.Touches(collider));
    }
    EXPECT_THROW(Add("Collider: {circle: 1, box: 1}"), DataError);
}

TEST_F(ColliderTest, AnAreaReportsEachEntryAndExitOnce) {
    Node &early = SpawnFeet("early"), &late = SpawnFeet("late", 3);
    Add("Collider: {circle: 1, tag: Other}");
    TriggerArea& area = AddArea();
    area.enabled = false;
    EXPECT_THAT(Step(), IsEmpty());
    area.enabled = true;
    EXPECT_THAT(Step(), ElementsAre("+early"));
    std::swap(early.at, late.at);
    EXPECT_THAT(Step(), ElementsAre("-early", "+late"));
    // At three times the size the area reaches the early node, now at 3. The despawned one still
    // gets its exit, and exits come before entries.
    area.GetNode().SetScale(3);
    pool::Despawn(late);
    EXPECT_THAT(Step(), ElementsAre("-late", "+early"));
    // Unlike a despawned node, a destroyed one is not reported as leaving.
    early.Destroy();
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(ColliderTest, ACopyRespawnedBetweenTwoStepsEntersAnew) {
    AddArea();
    Node& first = SpawnFeet("first");
    Step();
    pool::Despawn(first);
    app->Step(0);
    // The new copy is the very same node, so an area that went by address alone would think it had
    // never left.
    ASSERT_EQ(&SpawnFeet("second"), &first);
    EXPECT_THAT(Step(), ElementsAre("+second"));
}

TEST_F(ColliderTest, AListenerMayDoAwayWithTheOthersAndTheArea) {
    SpawnFeet("a");
    Node &b = SpawnFeet("b"), &c = SpawnFeet("c"), &d = SpawnFeet("d");
    SpawnFeet("e");
    TriggerArea& area = AddArea();
    area.onEnter.Connect([&](Collider& other) {
        // By now c is destroyed, so the listener returns before it would touch b and c again. With
        // the area gone, e is not reported, just as b and c were not once the entry of a removed
        // them.
        if (&other.GetNode() == &d) return area.GetNode().Destroy();
        pool::Despawn(b);
        c.Destroy();
    });
    EXPECT_THAT(Step(), ElementsAre("+a", "+d"));
}

} // namespace
} // namespace engine
