/*
 * Checks what happens to units in the field: damage and death, reuse from the pool, effects over
 * time, crowd control, bases and the end of a battle. Units are spawned through the fixture,
 * affected by direct calls, and then watched as time passes. Callbacks append to counters or
 * strings, so the tests can tell how often and in which order events came. Effects on screen are
 * counted by node name, which shows whether they were removed along with their cause. The last
 * test sends every fighter in the game's timelines into a real duel.
 */
#include "engine/graphics/Camera.h"
#include "game/campaign/Timeline.h"
#include "game/core/DataController.h"
#include "support/FightTest.h"

#include <set>

namespace game {
namespace {

using testing::ElementsAre;

class UnitTest : public FightTest {
protected:
    static Template<Vfx> Stars() { return Template<Vfx>::Load("effects/stun_stars"); }
};

TEST_F(UnitTest, DamageIsAdjustedThenReportedAndKillsOnceAtZero) {
    Enemy& enemy = Add<Enemy>({0, 0});
    std::vector<float> seen;
    int deaths = 0;
    // Each handler records the damage and the health at that moment. The one hit gives (75, 100)
    // before and (75, 25) after, so both see the adjusted amount and only the second sees it taken
    // off.
    enemy.onBeforeTakeDamage.Connect([&](float damage) { seen.insert(seen.end(), {damage, Health(enemy)}); });
    enemy.onAfterTakeDamage.Connect([&](float damage) { seen.insert(seen.end(), {damage, Health(enemy)}); });
    // Adds the number of enemies listed at the time of death. A total of 1 shows both that the
    // event came once and that the unit was still listed when it did.
    enemy.onDie.Connect([&] { deaths += int(BATTLE->enemies.size()); });

    // Zero damage must count as no hit: the health bar stays hidden and neither handler is called.
    enemy.TakeDamage(0, false);
    EXPECT_FALSE(enemy.healthBar->IsActive());
    // An adjustment of 50 means 50% more, so a hit of 50 takes 75 and leaves a quarter of the
    // bar's 72 pixels.
    Set(enemy.damageAdjustment, 50);
    enemy.TakeDamage(50, true);
    EXPECT_THAT(seen, ElementsAre(75, 100, 75, 25));
    EXPECT_TRUE(enemy.healthBar->IsActive());
    EXPECT_FLOAT_EQ(enemy.GetNode().Find("Above")->size.x, 72 * 0.25f);
    EXPECT_EQ(Count("FloatingText"), 1);
    Wait(0.1);
    EXPECT_NEAR(enemy.skeletonAnimation->flash, 0.5f, 0.01f);

    // Healing stops at full health.
    enemy.Heal(500);
    EXPECT_EQ(Health(enemy), 100);
    enemy.TakeDamage(500, false);
    // Further deadly calls on a dead unit must not report its death again.
    enemy.TakeDamage(500, false);
    enemy.Die();
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(BATTLE->enemies.empty());
    EXPECT_FALSE(enemy.IsActive());
    Wait(1);
    EXPECT_EQ(Count("FloatingText") + Count("DeathPuff"), 0);
}

TEST_F(UnitTest, ADodgedHitDoesNothingElse) {
    Ally& ally = Add<Ally>({0, 0}, "health: 10000, params: {unit: {dodgeRate: 90}}");
    int landed = 0;
    ally.onBeforeTakeDamage.Connect([&](float) { ++landed; });
    // The rate of 90 is held at 55, so about 45% of 1000 hits land. Health of 10000 keeps the unit
    // alive through all of them, and at 1 damage each the loss equals the number landed.
    for (int i = 0; i < 1000; ++i) ally.TakeDamage(1, true);
    EXPECT_NEAR(landed, 450, 50) << "the rate stops at 55";
    EXPECT_EQ(Health(ally), 10000 - landed);
    EXPECT_EQ(Count("FloatingText"), 1000) << "one text for each hit, never both";
}

TEST_F(UnitTest, AReusedUnitCarriesNothingOverFromItsLastLife) {
    Ally& first = Add<Ally>({0, 0}, "", 2);
    first.ApplyStunEffect("stun", 9, Stars());
    first.ApplyTakeDamageOverTime("burn", 1, 9, Stars(), 10, false);
    first.ScaleOverTime("grow", 100, 9, ModifierType::PercentAdd);
    first.SpawnSelectedObject();
    Wait(0.6);
    EXPECT_EQ(first.GetNode().scale, Vec2(2));
    // The unit has grown to twice its size, but its weapon's reach does not grow with it.
    EXPECT_EQ(first.weapons[0]->attackRange.GetCurrentValue(), 1);
    first.TakeDamage(1000, false);
    // This effect and the healing reach a unit that is already dead, and must not wait for its
    // next life.
    first.SpawnVfx(Stars());
    first.ApplyHealOverTime("late", 1, 9, 1, Stars());
    Frames(1);

    Ally& second = Add<Ally>({0, 0});
    // The pool hands out the same object again, and without that the checks below would prove
    // nothing. The 3 s after it would give a leftover burn, ticking each second, time to show in
    // the health.
    ASSERT_EQ(&second, &first);
    Wait(3);
    EXPECT_FALSE(second.isDeath);
    EXPECT_EQ(Health(second), 100);
    EXPECT_EQ(second.GetNode().scale, Vec2(1));
    EXPECT_EQ(second.skeletonAnimation->flash, 0);
    EXPECT_FALSE(second.stunnedEffect.IsRunning() || second.healEffect.IsRunning());
    EXPECT_EQ(Count("StunStars") + Count("SelectionMarker"), 0);
}

TEST_F(UnitTest, FightersWhoJoinOneAfterAnotherAreDrawnApartButStandWhereTheyAre) {
    std::vector<float> drawn;
    float spread = 0;
    const Ally* copy = nullptr;
    for (int life = 0; life < 6; ++life) {
        Ally& ally = Add<Ally>({0, 0});
        ASSERT_TRUE(!copy || copy == &ally) << "the pool serves one copy again";
        copy = &ally;
        const Node& figure = ally.skeletonAnimation->GetNode();
        spread = ally.figureSpread;
        // Only the drawn figure is shifted. Were each shift added to the last, six lives of one
        // copy would soon exceed the spread.
        EXPECT_LE(std::abs(figure.at.y), spread) << "a reused copy does not drift, life " << life;
        EXPECT_FLOAT_EQ(ally.healthBar->GetNode().at.y - figure.at.y, 1.12f) << "the bar stays over the head";
        EXPECT_EQ(ally.center->Position(), Vec2(0, 0.4f)) << "what is touched and aimed at does not move";
        drawn.push_back(figure.at.y);
        ally.Die();
        Frames(1);
    }
    // With a spread of 0 the comparison below would hold for figures drawn on the same spot.
    ASSERT_GT(spread, 0);
    for (std::size_t i = 1; i < drawn.size(); ++i)
        EXPECT_GE(std::abs(drawn[i] - drawn[i - 1]), 0.7f * spread) << "life " << i;
}

TEST_F(UnitTest, CompanionsFollowAndAllDieWithTheirHost) {
    Ally& host = Add<Ally>({1, 0.5f}, "", 1);
    for (int i = 0; i < 3; ++i) {
        Ally& companion = Add<Ally>({0, 0});
        host.assistCharacters.emplace_back(companion);
        // The companion takes itself off the list as it dies, so the list shrinks while the host's
        // death is working through it; none may be skipped.
        companion.onDie.Connect([&] { std::erase(host.assistCharacters, &companion); });
    }
    Wait(0.9);
    // Index 3 is the last companion, as the host joined first. They were added at the origin and
    // now stand where the host does.
    EXPECT_EQ(BATTLE->allies[3].Position(), Vec2(1, 0.5f));
    Wait(0.2);
    EXPECT_TRUE(BATTLE->allies.empty());
}

TEST_F(UnitTest, EffectsOverTimeStackTickAtOnceAndCanBeTakenOff) {
    Enemy& enemy = Add<Enemy>({0, 0});
    enemy.ApplyTakeDamageOverTime("burn", 1, 2.5f, Stars(), 10, false);
    const RoutineHandle second = enemy.ApplyTakeDamageOverTime("burn", 1, 2.5f, Stars(), 10, false);
    // Both burns have the same name yet run side by side, and each ticks when applied: 100 - 2 ×
    // 10 = 80.
    EXPECT_EQ(Health(enemy), 80);
    EXPECT_EQ(Count("StunStars"), 2);
    Wait(1.1);
    // Both have ticked at 1 s, leaving 60. With the second removed by its handle, only the first
    // ticks at 2 s, which gives the 50 checked below; its stars go at 2.5 s.
    enemy.takeDamageEffect.RemoveEffectCounter(*enemy.takeDamageEffect.Find(second));
    EXPECT_FALSE(enemy.takeDamageEffect.Find(second));
    Wait(1.3);
    EXPECT_EQ(Count("StunStars"), 1);
    Wait(0.2);
    EXPECT_EQ(Health(enemy), 50);
    EXPECT_EQ(Count("StunStars"), 0);

    // A base stays active when the first tick kills it.
    BaseEnemy& base = AddEnemyBase({2, 0});
    int ticks = 0, completions = 0;
    // The tick kills the base, which stays active, so being switched off cannot be what ends the
    // effect. It must stop after this tick and not report a completion, although the wait outlasts
    // its 3 s.
    base.AddEffectCounter(
        base.takeDamageEffect, "burn", 1, 3, {}, false, [&] { ++ticks, base.Die(); }, [&] { ++completions; });
    Wait(4);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(UnitTest, AStunRestartsOrOverlapsAndImmunityEndsItSilently) {
    Ally& ally = Add<Ally>({-2, 0}, "PathFollower: {}");
    Add<Enemy>({3, 0});
    std::string ended;
    ally.ApplyStunEffect("a", 2, Stars(), [&] { ended += "replaced "; });
    Wait(1);
    // The same name restarts the stun, which now ends at 3 s instead of 2, and the first callback
    // is dropped. "b" runs beside it and ends at 2 s without freeing the ally, which is still
    // stunned at 2.9 s.
    ally.ApplyStunEffect("a", 2, Stars(), [&] { ended += "a "; });
    ally.ApplyStunEffect("b", 1, {}, [&] { ended += "b "; });
    Wait(1.9);
    EXPECT_EQ(ally.Position().x, -2);
    EXPECT_EQ(ally.status, CharacterStatus::Stunned);
    EXPECT_EQ(Count("StunStars"), 1);
    Wait(0.3);
    EXPECT_EQ(ally.status, CharacterStatus::MoveToTarget);

    ally.ApplyStunEffect("c", 1, Stars(), [&] { ended += "c "; });
    // Immunity takes off the running stun and refuses the root that follows. Neither calls back,
    // so "c" and "d" are missing from the final text.
    ally.ApplyCrowdControlImmunityEffect("i", 2, {}, [&] { ended += "i "; });
    ally.ApplyRootEffect("d", 1, Stars(), [&] { ended += "d "; });
    Frames(1);
    EXPECT_EQ(ally.status, CharacterStatus::MoveToTarget);
    EXPECT_EQ(Count("StunStars"), 0);
    Wait(2.1);
    EXPECT_EQ(ended, "b a i ");
}

TEST_F(UnitTest, ARootHoldsUntilTheLastOneEndsButLetsItFight) {
    Ally& ally = Add<Ally>({0, 0}, "PathFollower: {}, damage: 10");
    Add<Enemy>({3, 0});
    Frames(2);
    const Vec2 held = ally.Position();
    ally.ApplyRootEffect("short", 0.5f, {});
    ally.ApplyRootEffect("long", 2, {});
    // The shorter root has ended after 0.5 s, but the longer one must still hold the ally in
    // place.
    Wait(1);
    EXPECT_EQ(ally.Position(), held);
    // Placed within reach, so that the rooted ally can strike without a step.
    const Enemy& near = Add<Enemy>({0.5f, 0});
    Wait(0.6);
    EXPECT_EQ(Health(near), 90);
}

TEST_F(UnitTest, ADeadBaseStaysInTheFieldAndSinks) {
    BaseEnemy& base = AddEnemyBase({2.8f, 0});
    EXPECT_LT(base.GetNode().scale.x, 0);
    // 76.5 health is left and is shown as 77. The base gives no floating text, even with the flag
    // that brings one for other units.
    base.TakeDamage(23.5f, true);
    EXPECT_EQ(base.GetNode().Find("Amount")->GetComponent<Text>()->GetText(), "77");
    EXPECT_EQ(Count("FloatingText"), 0);

    bool sunk = false;
    // The sinking is started from within the death event and takes about a second: not finished at
    // 0.9 s, finished at 1.1 s.
    base.onDie.Connect([&] { base.OnDestruction([&] { sunk = true; }); });
    const Vec2 camera = Camera::Main()->Position();
    base.TakeDamage(1000, false);
    // The base leaves the battle's lists at once but stays active, as it is still to be seen
    // sinking.
    EXPECT_TRUE(base.IsActive() && BATTLE->enemies.empty() && !BATTLE->baseEnemy);
    Wait(0.9);
    EXPECT_FALSE(sunk);
    Wait(0.2);
    EXPECT_TRUE(sunk);
    EXPECT_LT(base.GetNode().Find("Building")->Position().y, -2);
    EXPECT_EQ(Camera::Main()->Position(), camera);
}

TEST_F(UnitTest, AnUpgradeRefillsThePlayersBase) {
    auto& base = DATA->AgeInUse().baseAllyUnit->Spawn<BaseAlly>({-2.8f, 0}, *BATTLE->basesTransform);
    const float full = Health(base);
    base.TakeDamage(full / 2, false);
    // Raising the base value alone does not heal; the event does. The base was at half health and
    // must end at the new maximum, not merely 5 points higher.
    base.health.baseValue += 5;
    EventBus::EmitEvent("OnUpgradeBaseHealth");
    EXPECT_EQ(Health(base), full + 5);
}

TEST_F(UnitTest, AtTheEndTheWinnersStandAndTheLosersLeaveWithoutDying) {
    Ally& ally = Add<Ally>({-2, 0}, "PathFollower: {}");
    Enemy& enemy = Add<Enemy>({2, 0}, "PathFollower: {}");
    enemy.onDie.Connect([] { ADD_FAILURE(); });
    Wait(0.5);
    // Set before the calls below, since both sides receive the same call and the result decides
    // who stays and who leaves.
    BATTLE->status = BattleStatus::Win;
    ally.OnBattleFinish();
    enemy.OnBattleFinish();
    const Vec2 place = ally.Position();
    // Deadly damage after the end must not count as a death, which the handler above would report
    // as a failure.
    enemy.TakeDamage(1000, false);
    Wait(0.5);
    EXPECT_EQ(ally.Position(), place);
    EXPECT_TRUE(ally.IsAnimationPlaying(0, "idle"));
    EXPECT_FALSE(enemy.IsActive());
}

TEST_F(UnitTest, EveryShippedFighterWalksUpAndDrawsBlood) {
    for (const Timeline* timeline : DATA->timelines) {
        for (const Age* age : timeline->ages) {
            ASSERT_EQ(age->allies.size(), age->enemies.size());
            for (int id = 0; id < std::ssize(age->allies); ++id) {
                auto& ally = age->allies[id]->Spawn<Ally>({-1.5f, 0}, *BATTLE->charactersTransform);
                auto& enemy = age->enemies[id]->Spawn<Enemy>({1.5f, 0}, *BATTLE->charactersTransform);
                EXPECT_EQ(ally.id, id);
                std::set<const Unit*> hit;
                for (Unit* unit : std::array<Unit*, 2>{&ally, &enemy}) {
                    // So much health that neither can fall within the 12 s.
                    Set(unit->health, 1e6f);
                    unit->onAfterTakeDamage.Connect([&hit, unit](float) { hit.insert(unit); });
                    // Not before any roar's stun is over, so that it is the weapon that counts.
                    unit->After(9, [&hit] { hit.clear(); });
                }
                Wait(12);
                // The hits of the first 9 s were cleared, so both must have been struck in the
                // last 3 s, each by the other's weapon.
                EXPECT_EQ(hit.size(), 2u) << ally.icon.Name();
                ally.Die();
                enemy.Die();
            }
        }
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

} // namespace
} // namespace game
