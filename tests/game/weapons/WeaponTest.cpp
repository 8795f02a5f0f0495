/*
 * Stages small fights and checks by health what a blow or a shot does to its target, the
 * neighbours and the wielder. The projectile tests add a shooter and an enemy, catch the shot with
 * AwaitShot, change something in mid-flight, let AwaitArrival see it land, then count the damage.
 * Units and shots are pooled, so a reference can outlive a death and come to stand for the next
 * life; several tests rely on that.
 */
#include "game/weapons/Projectile.h"
#include "support/FightTest.h"

namespace game {
namespace {

class WeaponTest : public FightTest {
protected:
    /// Its missile leaves from the height that it is aimed at, flies 2 units a second and splashes for half.
    Ally& AddShooter(Vec2 at, const std::string& keys = "attackSpeed: 1") {
        // The text ends in a comma, so `keys` must hold at least one entry: Add puts a comma of
        // its own before the defaults that it appends.
        return Add<Ally>(at,
                         R"(damage: 10, range: 9, muzzle: [0, 0.52], attack: attacks/shoot, attackWith: {projectile: {
            use: projectiles/projectile, sprite: projectiles/rock, speed: 2, arc: 1, NormalProjectile: {hitEffects: [Splash]},
            children: [{use: attacks/splash, percent: 50}]}}, )" +
                             keys);
    }

    Projectile& AwaitShot() {
        if (!player->WaitUntil([] { return BATTLE->projectilesTransform->ChildCount() > 0; }, 2))
            throw std::runtime_error("no shot");
        return *BATTLE->projectilesTransform->Child(0).GetComponent<Projectile>();
    }

    void AwaitArrival(const Projectile& shot) {
        EXPECT_TRUE(player->WaitUntil([&] { return !shot.IsActive(); }, 5));
    }
};

TEST_F(WeaponTest, ACriticalHitIsAtLeastHalfAgainAndLifeStealRoundsUp) {
    Ally& ally =
        Add<Ally>({0, 0}, "damage: 30, params: {unit: {criticalRate: 100, criticalDamage: 120, lifeSteal: 10}}");
    Enemy& enemy = Add<Enemy>({0.5f, 0}, "params: {unit: {damageAdjustment: -90}}");
    ally.TakeDamage(50, false);
    Wait(0.6);
    // The roll is 30 * 1.5 = 45, as 120 is below the floor of half again. The -90 takes off no
    // more than three quarters, so 11.25 gets through. Life steal is 10% of 45, 4.5 rounded up to
    // 5, on top of the 50 left; from 11.25 it would be 2.
    EXPECT_EQ(Health(enemy), 100 - 45 * 0.25f);
    EXPECT_EQ(Health(ally), 55) << "from the roll, not from what got through";
}

TEST_F(WeaponTest, EveryKindOfBlowSplashesEachNeighbourOnceEvenWhenItKills) {
    for (const std::string attack : {"smash", "shotgun", "flame", "staff"}) {
        SCOPED_TRACE(attack);
        Add<Ally>({0, 0}, "damage: 20, range: 1, attack: attacks/" + attack);
        const Enemy& target = Add<Enemy>({0.7f, 0});
        for (int i = 0; i < 3; ++i) Add<Enemy>({0.8f, 0}, "health: 1");
        Enemy& neighbour = Add<Enemy>({0.8f, 0});
        const Enemy& far = Add<Enemy>({3, 0});
        int hits = 0;
        neighbour.onAfterTakeDamage.Connect([&](float) { ++hits; });
        Wait(0.7);
        EXPECT_EQ(Health(target), 80);
        EXPECT_EQ(BATTLE->enemies.size(), 3u);
        EXPECT_EQ(hits, 1);
        EXPECT_EQ(Health(far), 100);
        for (const UnitList* side : {&BATTLE->allies, &BATTLE->enemies})
            for (Unit* unit : side->Snapshot()) unit->Die();
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(WeaponTest, ASpellSplashesRoundTheTargetThatItKilledButABlowOnABaseDoesNot) {
    Add<Ally>({0, 0}, "damage: 20, range: 1, attack: attacks/staff");
    Add<Enemy>({0.7f, 0}, "health: 1");
    const Enemy& neighbour = Add<Enemy>({0.8f, 0});
    Wait(0.7);
    const float left = Health(neighbour);
    EXPECT_LT(left, 100);
    const BaseEnemy& base = AddEnemyBase({0.9f, 0});
    // The second blow falls at about 1.45 s, within the 1.7 s waited in all, and goes to the base.
    Wait(1);
    EXPECT_EQ(Health(base), 80);
    EXPECT_EQ(Health(neighbour), left);
}

TEST_F(WeaponTest, AProjectileArcsEitherWayAndHitsOnArrival) {
    for (const float side : {1.0f, -1.0f}) {
        Ally& ally = AddShooter({0, 0}, "attackSpeed: 0.5");
        Enemy& enemy = Add<Enemy>({2.05f * side, 0});
        const Projectile& shot = AwaitShot();
        Wait(0.5);
        // Half a second at 2 units a second makes x = 1, about midway to 2.05, where the arc of 1
        // over the muzzle's 0.52 peaks at 1.52.
        EXPECT_NEAR(shot.Position().x, side, 0.02f);
        EXPECT_NEAR(shot.Position().y, 1.52f, 0.01f);
        EXPECT_EQ(shot.GetNode().Find("RotationObject")->mirrored, side < 0);
        EXPECT_EQ(Health(enemy), 100);
        AwaitArrival(shot);
        EXPECT_EQ(Health(enemy), 90);
        ally.Die();
        enemy.Die();
    }
}

TEST_F(WeaponTest, ATargetStraightAboveIsHitAtOnce) {
    AddShooter({0, 0});
    // The aim point is straight over the muzzle, so there is no horizontal way to go. At that
    // speed the climb of 2 would take a second, yet the hit comes within a frame.
    const Enemy& enemy = Add<Enemy>({0, 2}, "children: [{name: AttackTo, at: [0, 0.52]}]");
    const Projectile& shot = AwaitShot();
    Frames(1);
    EXPECT_FALSE(shot.IsActive());
    EXPECT_EQ(Health(enemy), 90);
}

TEST_F(WeaponTest, AProjectileSplashesRoundTheEnemyItStruckWhereverItsShooterTurns) {
    for (const bool toBase : {false, true}) {
        SCOPED_TRACE(toBase ? "to a base" : "to the neighbour");
        Ally& ally = AddShooter({0, 0}, "attackSpeed: 0.5");
        Enemy& struck = Add<Enemy>({2, 0});
        Enemy& neighbour = Add<Enemy>({2.1f, 0});
        const Projectile& shot = AwaitShot();
        ASSERT_EQ(ally.unitTarget, &struck);
        ally.enabled = false; // Nothing turns it back.
        Unit& turnedTo = toBase ? static_cast<Unit&>(AddEnemyBase({-3, 0})) : neighbour;
        // A splash worked out from the shooter's present target would spare the neighbour when
        // turned to it, and might not happen at all when turned to a base.
        ally.SetUnitTarget(&turnedTo);
        AwaitArrival(shot);
        EXPECT_EQ(Health(struck), 90);
        EXPECT_EQ(Health(neighbour), 95);
        for (const UnitList* side : {&BATTLE->allies, &BATTLE->enemies})
            for (Unit* unit : side->Snapshot()) unit->Die();
    }
}

TEST_F(WeaponTest, AProjectileNeverStrikesTheNextLifeOfItsTarget) {
    Ally& ally = AddShooter({0, 0}, "attackSpeed: 0.4");
    Set(ally.lifeSteal, 50);
    ally.TakeDamage(50, false);
    Enemy& first = Add<Enemy>({1, 0});
    const Projectile& shot = AwaitShot();
    first.Die();
    Frames(1);
    const Enemy& second = Add<Enemy>({3, 0});
    // The same template text draws on the same pool, so the dead enemy's object returns as the new
    // one. Without this the test would prove nothing.
    ASSERT_EQ(&second, &first);
    AwaitArrival(shot);
    EXPECT_NEAR(shot.Position().x, 1, 0.2f);
    EXPECT_EQ(Health(second), 100);
    // Half of the 10 damage is still gained, though the shot strikes no one.
    EXPECT_EQ(Health(ally), 55);
}

TEST_F(WeaponTest, AProjectileOutlivesItsWielderButServesNoSuccessor) {
    Ally& first = AddShooter({0, 0});
    const Enemy& enemy = Add<Enemy>({3, 0});
    const Projectile& shot = AwaitShot();
    first.Die();
    Frames(1);
    Ally& second = AddShooter({0, 0});
    ASSERT_EQ(&second, &first);
    // The stun keeps the successor from shooting, so the results come from the first shot alone. A
    // heal paid to it would show as 60.
    second.ApplyStunEffect("stun", 9, {});
    Set(second.lifeSteal, 100);
    second.TakeDamage(50, false);
    AwaitArrival(shot);
    EXPECT_EQ(Health(enemy), 90);
    EXPECT_EQ(Health(second), 50);
}

TEST_F(WeaponTest, AReusedProjectileForgetsItsEarlierWielder) {
    Ally& earlier = AddShooter({0, 0}, "attackSpeed: 0.5");
    const Enemy& target = Add<Enemy>({1, 0});
    const Projectile& shot = AwaitShot();
    AwaitArrival(shot);
    // A connection left behind would let the earlier wielder go on affecting the shot in its next
    // flight.
    EXPECT_TRUE(earlier.onSetUnitTarget.IsEmpty());
    EXPECT_TRUE(earlier.weapons[0]->damage.onCurrentValueChange.IsEmpty());

    earlier.ApplyStunEffect("stun", 9, {});
    Ally& later = AddShooter({0, 0}, "attackSpeed: 0.5");
    const Enemy& neighbour = Add<Enemy>({1.1f, 0});
    ASSERT_EQ(&AwaitShot(), &shot);
    // Both changes come after the launch. The direct hit stays at 10, from 90 to 80; the splash
    // takes half of 40, not half of 1000.
    Set(later.weapons[0]->damage, 40);
    Set(earlier.weapons[0]->damage, 1000);
    AwaitArrival(shot);
    EXPECT_EQ(Health(target), 80) << "the hit was rolled at the launch";
    EXPECT_EQ(Health(neighbour), 80) << "the splash follows its own weapon's damage";
}

} // namespace
} // namespace game
