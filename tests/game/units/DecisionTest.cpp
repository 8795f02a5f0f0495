/*
 * Checks how fighters choose a target, walk to it, pick a weapon and use skills. Units are placed
 * at exact spots with properties given as short text, so distances, radii and ranges can be worked
 * out by hand. The tests then advance by frames where only the decision matters, or by seconds
 * where an animation has to reach its blow. Default units have 100 health, which makes damage
 * readable from what is left.
 */
#include "game/units/skills/CharacterSkill.h"
#include "support/FightTest.h"

namespace game {
namespace {

// Code plays only what a character's figure lists, and the load has checked every one of those in the rig.
template <AnimationName name>
constexpr bool PLAYABLE = requires(Character& character) {
    // Inside a requires expression, a name that SetAnimation does not accept makes the result
    // false instead of stopping the build. That lets the assertion on "dazed" check a refusal.
    character.SetAnimation<name>(0, false);
};
static_assert(PLAYABLE<"idle"> && PLAYABLE<"run"> && PLAYABLE<"stun">);
static_assert(!PLAYABLE<"dazed">);

class DecisionTest : public FightTest {
protected:
    // A weapon range of 0.1 cannot reach enemies placed 1.2 away, so whatever harm they take in
    // these tests comes from the roar.
    Ally& AddRoarer(Vec2 at) {
        return Add<Ally>(at, "use: [units/ally, units/roar], PathFollower: {}, damage: 50, range: 0.1");
    }
};

TEST_F(DecisionTest, TheTargetIsTheNearestEdgeAndTheLaterOfATie) {
    Ally& ally = Add<Ally>({0, 0}, "PathFollower: {}, moveSpeed: 0");
    // The closest of all, but it may not be targeted and has to be passed over.
    Add<Enemy>({0.1f, 0}, "params: {unit: {isTargetableUnit: false}}");
    Add<Enemy>({0, 2});
    Enemy& twin = Add<Enemy>({0, 2});
    Frames(1);
    EXPECT_EQ(ally.unitTarget, &twin);
    // Its centre is 3 away against 2 for the twins, but with a radius of 1.5 its edge is only 1.5
    // away, so it wins. It stands to the left, hence the mirrored figure.
    Enemy& giant = Add<Enemy>({-3, 0}, "radius: 1.5");
    Frames(1);
    EXPECT_EQ(ally.unitTarget, &giant);
    EXPECT_TRUE(ally.GetNode().mirrored);
    giant.Die();
    // Called directly, without a frame in between, so the dead giant must already be out of the
    // search.
    ally.CheckTarget();
    EXPECT_EQ(ally.unitTarget, &twin) << "a death counts within its frame";
}

TEST_F(DecisionTest, InAMovingCrowdEveryChoiceIsThatOfAPlainSearch) {
    // A fixed seed gives the same crowd on each run, so a failure can be repeated.
    Random random(5);
    for (int i = 0; i < 40; ++i) {
        const std::string keys = fmt::format("PathFollower: {{}}, radius: 0.{}, range: 0", i % 3 + 1);
        Add<Ally>({random.Range(-9, -5), random.Range(-1, 1) * 0.5f}, keys);
        Add<Enemy>({random.Range(5, 9), random.Range(-1, 1) * 0.5f}, keys);
    }
    for (int frame = 0; frame < 60; ++frame) {
        // Worked out before the frame runs, from the positions that the units will decide on;
        // after the frame they have moved.
        std::map<Character*, Unit*> expected;
        for (const UnitList* side : {&BATTLE->allies, &BATTLE->enemies}) {
            for (Character* own : side->Snapshot<Character>()) {
                float least = UNBOUNDED;
                for (Unit* other : *own->enemies) {
                    const float gap = glm::distance(own->center->Position(), other->center->Position()) -
                                      own->size.GetCurrentValue() - other->size.GetCurrentValue();
                    // With "less or equal", a later unit at the same gap replaces an earlier one,
                    // the same rule for ties as in the test above.
                    if (gap <= least) least = gap, expected[own] = other;
                }
            }
        }
        Frames(1);
        for (const auto& [own, target] : expected) ASSERT_EQ(own->unitTarget, target) << frame;
    }
}

TEST_F(DecisionTest, ItWalksIntoReachAndStrikesOnTheAnimationsEvent) {
    Ally& ally = Add<Ally>({0, 0}, "PathFollower: {}, moveSpeed: 1, range: 1, damage: 10, attackSpeed: 9");
    Enemy& enemy = Add<Enemy>({2.5f, 0}, "radius: 0.5");
    ASSERT_TRUE(player->WaitUntil([&] { return ally.isAttacking; }, 2));
    // The enemy's edge is at 2.5 - 0.5 = 2, and a range of 1 lets the ally stop at 1.
    EXPECT_NEAR(ally.Position().x, 1, 0.02f);
    // 0.45 / 2.5 is 0.18 s. The first check falls at 0.14 s, before the blow, and the second at
    // 0.19 s, just after it, so damage must come in mid-swing and not at its start.
    Wait(0.45 / 2.5 - 0.04);
    EXPECT_EQ(Health(enemy), 100);
    Wait(0.05);
    EXPECT_EQ(Health(enemy), 90);
    Wait(0.8);
    EXPECT_EQ(Health(enemy), 70);
}

TEST_F(DecisionTest, OneThatSparesTheBaseIdlesBesideIt) {
    // Its 10 damage would stand out at once; the base loses just the 1 point dealt by the second
    // ally.
    Ally& spares = Add<Ally>({0, 0}, "damage: 10, params: {unit: {attackBase: false}}");
    Add<Ally>({0, 0}, "damage: 1");
    const BaseEnemy& base = AddEnemyBase({1, 0});
    Wait(0.6);
    EXPECT_EQ(Health(base), 99);
    EXPECT_EQ(spares.status, CharacterStatus::Idle);
}

TEST_F(DecisionTest, TheShortestWeaponInReachTakesOverEvenDuringASwing) {
    Ally& ally =
        Add<Ally>({0, 0}, R"(damage: 1, range: 3, params: {unit: {weapons: [Weapon, Dagger]}}, children: [{name: Dagger,
        Weapon: {damage: 10, attackRange: 1, attackAnimationName: roar, attackPoints: [Dagger]}, BasicMeleeWeaponAttackPoint: {}}])");
    Enemy& enemy = Add<Enemy>({2, 0});
    Wait(0.2);
    ASSERT_TRUE(ally.IsAnimationPlaying(0, "attack"));
    // At 2 the enemy was within reach of the first weapon alone, whose range is 3. Moving it to 1
    // in mid-swing brings it within the dagger's range as well, and the shorter weapon takes over.
    enemy.GetNode().at.x = 1;
    Wait(1);
    EXPECT_EQ(Health(enemy), 100) << "the swing of a weapon that was put away deals no blow";
    EXPECT_TRUE(ally.IsAnimationPlaying(0, "roar")) << "but its end lets the next attack start";
}

TEST_F(DecisionTest, ARoarHitsEveryoneInItsZoneOnceAndSpursItsOwner) {
    Ally& ally = AddRoarer({0, 0});
    Add<Enemy>({1.2f, 0}, "health: 5");
    Add<Enemy>({1.2f, 0.1f}, "health: 5");
    Enemy& survivor = Add<Enemy>({1.2f, -0.1f});
    const Enemy& outside = Add<Enemy>({3, 0});
    Wait(0.6);
    EXPECT_EQ(ally.status, CharacterStatus::UsingSkill);
    // The two with 5 health are dead; the survivor and the one outside the zone remain.
    EXPECT_EQ(BATTLE->enemies.size(), 2u);
    EXPECT_LT(Health(survivor), 100);
    EXPECT_TRUE(survivor.stunnedEffect.IsRunning());
    EXPECT_EQ(Health(outside), 100);
    // 50 raised by 30% is 65. The roar used again below must leave the bonus at 30% and not add a
    // second one on top.
    EXPECT_FLOAT_EQ(ally.weapons[0]->damage.GetCurrentValue(), 65);

    ally.skills[0]->UseSkill();
    EXPECT_FLOAT_EQ(ally.weapons[0]->attackSpeed.GetCurrentValue(), 1.3f) << "a second roar replaces the first";
    Wait(0.7);
    EXPECT_EQ(ally.status, CharacterStatus::MoveToTarget);
}

TEST_F(DecisionTest, AStunCutsARoarShortWhileItsCooldownRuns) {
    Ally& ally = AddRoarer({0, 0});
    const Enemy& enemy = Add<Enemy>({1.2f, 0});
    const auto& roar = static_cast<PeriodicTriggerCharacterSkill&>(*ally.skills[0]);
    const float cooldown = roar.cooldownTime.GetBaseValue();
    Wait(0.2);
    ASSERT_TRUE(roar.isRunning);
    // The stun outlasts the cooldown by a second, so the ally is still stunned when the skill
    // becomes ready again and cannot start it.
    ally.ApplyStunEffect("stun", cooldown + 1, {});
    // 0.2 s have passed already, so this check falls 0.2 s before the cooldown ends and the next
    // one 0.2 s after it. That the roar was cut short must not stop or restart its cooldown.
    Wait(cooldown - 0.4);
    EXPECT_EQ(Health(enemy), 100);
    EXPECT_FALSE(roar.isReady);
    Wait(0.4);
    EXPECT_TRUE(roar.isReady && !roar.isRunning);
}

TEST_F(DecisionTest, OneLandedHitReadiesAManaSkill) {
    Ally& ally = Add<Ally>(
        {0, 0}, "skills: [Skill], children: [{name: Skill, UseManaCharacterSkill: {mana: 50, manaPerAttack: 5}}]");
    ally.skills[0]->RunAnimation();
    Add<Enemy>({0.5f, 0});
    // The two checks, 0.3 s apart, enclose the first blow: before it lands the skill is not ready,
    // after it the skill is.
    Wait(0.3);
    EXPECT_FALSE(ally.skills[0]->isReady);
    Wait(0.3);
    EXPECT_TRUE(ally.skills[0]->isReady);
}

} // namespace
} // namespace game
