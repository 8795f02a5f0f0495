/*
 * Plays animations on a Skeleton made from a small figure and two rigs given inline, and checks
 * the events it reports, the colours it draws and the errors its loading throws. SpawnDoll
 * connects a doll to Note, which adds each event with its time to heard; the tests step the app
 * and compare that list. Look reads the drawn colours at given points. Broken rigs, and a Dancer
 * whose Puppets ask for animations that a rig lacks, provoke the errors.
 */
#include "FieldTest.h"

#include "engine/Types.h"
#include "engine/animation/Puppet.h"
#include "engine/assets/Fields.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// What code may play on the doll.
using Doll = Puppet<"idle", "raise", "vanish", "attack">;

/// Plays on the Skeleton of its node, and on one more that is named.
struct Dancer : Component {
    void Describe(Fields& fields) override { fields.Required(NAMED(own, other)); }

    Puppet<"idle", "dance"> own;
    Puppet<"attack"> other;
};

class SkeletonTest : public FieldTest {
protected:
    SkeletonTest() {
        Types().Add<Dancer>();
        // The arm's joint is at (0, -100) and the hand's at the arm's far end, (100, -100), so at
        // rest both lie in one line. Look counts y upwards, which puts that line at y = 100 in the
        // tests.
        GameData().Provide("art/doll.svg", R"(<svg viewBox="-20 -120 240 140" width="240" height="140">
            <g id="arm" data-pivot="0 -100"><rect x="0" y="-110" width="100" height="20" fill="#ff0000"/></g>
            <g id="hand" data-pivot="100 -100"><rect x="100" y="-110" width="50" height="20" fill="#00ff00"/></g>
            <g id="ring" data-bone="hand" data-skins="rich"><rect x="150" y="-110" width="50" height="20" fill="#0000ff"/></g>
            </svg>)");
        GameData().Provide("rigs/limb.yaml", R"(
            bones: {hand: arm, arm: ~}
            animations:
              idle: {length: 1, events: {Breath: 0}}
              raise: {length: 1, bones: {arm: {turn: [[0, 90]]}}}
              vanish: {length: 1, bones: {arm: {alpha: [[0, 0]]}}})");
        // raise is merged with limb's: the arm keeps its turn of 90 and the hand gains one of -90.
        // Last is listed before Hit but comes later, so events must be ordered by time.
        GameData().Provide("rigs/doll.yaml", R"(
            use: limb
            animations:
              raise: {bones: {hand: {turn: [[0, -90]]}}}
              attack: {length: 1, events: {Last: 1, Hit: [0.25, 0.5]}})");
    }

    Skeleton& SpawnDoll() {
        const auto& prototype =
            Define<Skeleton>("doll", "{SortingGroup: {}, Skeleton: {figure: doll, rig: doll, animation: idle}}");
        Skeleton& doll = pool::Spawn(prototype, Scenes().SceneRoot());
        // The pool may hand back a doll that an earlier call connected; without the clearing its
        // events would be noted twice.
        doll.onEvent.Clear();
        doll.onComplete.Clear();
        doll.onEvent.Connect([this](const TrackEntry&, const std::string& event) { Note(event); });
        doll.onComplete.Connect([this](const TrackEntry& entry) { Note(entry.Name() + " done"); });
        return doll;
    }

    void Note(const std::string& what) { heard.push_back(fmt::format("{} {:.2f}", what, Time().unscaledNow)); }

    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, EventsComeOnceAndInOrderAtEverySpeed) {
    Skeleton& doll = SpawnDoll();
    // At 2.5 times the speed the hits at 0.25 and 0.5 fall at 0.10 and 0.20 s, and the end at 1
    // falls at 0.40 s.
    Doll(&doll).Play<"attack">(0, false).timeScale = 2.5f;
    Wait(2);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("Hit 0.10", "Hit 0.20", "Last 0.40", "attack done 0.40"));
    EXPECT_EQ(doll.AnimationName(0), "attack");

    Doll(&doll).Play<"idle">(0, true);
    Time().scale = 0;
    Wait(1);
    Time().scale = 1;
    // The stopped second before this brings no event, not even Breath at 0. The single step of 2.5
    // s then covers two loops and the start of a third, so five notes share the stamp 5.50.
    app->Step(2.5f);
    EXPECT_THAT(heard, ElementsAre("Breath 5.50", "idle done 5.50", "Breath 5.50", "idle done 5.50", "Breath 5.50"));
}

TEST_F(SkeletonTest, AListenerMayReplaceTheAnimationOrDoAwayWithTheOwner) {
    const std::function<void(Skeleton&)> interruptions[] = {
        [](Skeleton& doll) { Doll(&doll).Play<"attack">(0, false); },
        [](Skeleton& doll) { pool::Despawn(doll.GetNode()); },
        [](Skeleton& doll) { doll.GetNode().Destroy(); },
    };
    for (const auto& interrupt : interruptions) {
        Skeleton& doll = SpawnDoll();
        const Handle<Node> node = doll.GetNode();
        Doll(&doll).Play<"attack">(0, false);
        // This listener runs after the one that notes, so the first Hit is heard before the
        // interruption. The step outlasts the attack, so a second Hit would show that the rest of
        // the step still played.
        doll.onEvent.Connect([&](const TrackEntry&, const std::string&) { interrupt(doll); });
        app->Step(5);
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(HasSubstr("Hit")));
        // The interruption that destroys the node leaves this handle empty.
        if (node) node->Destroy();
    }
}

TEST_F(SkeletonTest, WhatCodeSetOutlastsHidingButNotThePool) {
    Skeleton& doll = SpawnDoll();
    doll.SetActive(false);
    Doll(&doll).Play<"raise">(0, false);
    doll.SetActive(true);
    EXPECT_EQ(doll.AnimationName(0), "raise");
    pool::Despawn(doll.GetNode());
    Frame();
    // The same address proves that the pool reused the doll; a new one would start with idle
    // anyway.
    ASSERT_EQ(&SpawnDoll(), &doll);
    EXPECT_EQ(doll.AnimationName(0), "idle");
}

TEST_F(SkeletonTest, UnderACanvasItPlaysThroughAPause) {
    Skeleton& doll = AddWith<Skeleton>("{Canvas: {}, Skeleton: {figure: doll, rig: doll, animation: attack}}");
    doll.onComplete.Connect([this](const TrackEntry&) { Note("done"); });
    Time().scale = 0;
    Wait(1.5);
    EXPECT_THAT(heard, ElementsAre("done 1.00"));
}

TEST_F(SkeletonTest, PartsTurnAboutTheirJointsAndFadeIntoTheNextPose) {
    Skeleton& doll = SpawnDoll();
    Frame();
    EXPECT_THAT(Look({{50, 100}, {125, 100}, {175, 100}}), ElementsAre("r", "g", ""));
    doll.skin = "rich";
    Doll(&doll).Play<"raise">(0, false);
    // Halfway through the blend the arm stands near 45 degrees: (40, 140) is 40 across and 40 up
    // from its joint at (0, 100).
    Wait(0.05);
    EXPECT_THAT(Look({{50, 100}, {40, 140}}), ElementsAre("", "r"));
    // The arm now runs from (0, 100) up to (0, 200). The hand's -90 is relative to the arm, so
    // hand and ring point right again from there, at x 0 to 50 and 50 to 100.
    Wait(2);
    EXPECT_THAT(Look({{0, 150}, {25, 200}, {75, 200}}), ElementsAre("r", "g", "b"));
    doll.flash = 1;
    EXPECT_THAT(Look({{0, 150}}), ElementsAre("rgb"));
    // The alpha of 0 is set on the arm alone, yet the hand at (25, 200) vanishes too, as the arm's
    // child.
    Doll(&doll).Play<"vanish">(1, true);
    Wait(0.2);
    EXPECT_THAT(Look({{0, 150}, {25, 200}}), ElementsAre("", ""));
}

TEST_F(SkeletonTest, MistakesFailTheLoad) {
    const std::pair<const char*, const char*> cases[] = {
        {"bones: {arm: ~}", "the bone hand"},
        {"bones: {arm: hand, hand: arm}", "its own ancestor"},
        {"bones: {arm: body}", ".yaml:1: arm: no bone named body"},
        {"bones: {arm: ~, hand: ~}", "rigs/bad4.yaml: no animation named idle, which templates/"},
        {"use: limb\nanimations: {idle: {bones: {leg: {}}}}", ".yaml:2: leg: no such bone"},
        {"use: limb\nanimations: {idle: {bones: {arm: {spin: []}}}}", "spin: unknown key"},
        {"use: limb\nanimations: {idle: {events: {Late: 2}}}", "Late: is not within"},
        // The rig that a file uses is blamed for what it lacks, not the file that uses it.
        {"use: hollow\nbones: {hand: arm}", "rigs/hollow.yaml:1: empty, where a rig's bones and animations go"},
        {"use: listed\nbones: {hand: arm}", "rigs/listed.yaml:1: expected keys with values"},
    };
    GameData().Provide("rigs/hollow.yaml", "# to come\n");
    GameData().Provide("rigs/listed.yaml", "- arm\n");
    int number = 0;
    for (const auto& [rig, message] : cases) {
        // Files are numbered from 1 in the order of the cases, and the fourth message names
        // rigs/bad4.yaml, so a case inserted before it breaks that match.
        GameData().Provide(fmt::format("rigs/bad{}.yaml", ++number), rig);
        EXPECT_THAT([&] { Add(fmt::format("Skeleton: {{figure: doll, rig: bad{}, animation: idle}}", number)); },
                    ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

TEST_F(SkeletonTest, EveryNameThatCodeMayPlayIsCheckedAtTheLoad) {
    GameData().Provide("rigs/dancer.yaml", "use: limb\nanimations: {dance: {length: 1}}");
    const struct {
        const char *own, *other, *failure;
    } cases[] = {
        {"doll", "doll", "rigs/doll.yaml, or rigs/limb.yaml that it uses: no animation named dance, which "},
        {"dancer", "limb", "rigs/limb.yaml: no animation named attack, which "},
        {"dancer", "doll", nullptr},
    };
    for (const auto& c : cases) {
        const auto load = [&] {
            Add(fmt::format(
                "{{Skeleton: {{figure: doll, rig: {}}}, Dancer: {{other: Other}}, children: [{{name: Other, "
                "Skeleton: {{figure: doll, rig: {}}}}}]}}",
                c.own, c.other));
        };
        // A null failure marks the pair of rigs that has all the names: dancer adds dance to
        // limb's idle, and doll has attack.
        if (c.failure)
            EXPECT_THAT(load, ThrowsMessage<DataError>(HasSubstr(c.failure))) << c.own << " " << c.other;
        else
            EXPECT_NO_THROW(load());
    }
}

TEST_F(SkeletonTest, EveryShippedRigLoads) {
    for (const std::string& name : GameData().List("rigs", ".yaml"))
        EXPECT_FALSE(Rig::Named(name).Bones().empty()) << name;
}

} // namespace
} // namespace engine
