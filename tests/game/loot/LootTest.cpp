/*
 * Checks what loot pays, how a dropped icon travels and how long an effect lives. Payments are
 * noted in a list local to the running app instead of being given to the player, so the order and
 * size of each can be compared at the end. The other two tests step time by fixed waits and look
 * at the state between them.
 */
#include "game/core/DataController.h"
#include "game/items/Resource.h"
#include "game/loot/ItemDrop.h"
#include "support/FightTest.h"

namespace game {
namespace {

// Hooks the same note to a unit's death and to its hits, so the list shows which of the two a kind
// of unit pays for.
struct LootTally : LootItemType {
    void Init(Unit& unit, Stat& amountStat) override {
        const auto note = [](Vec2, std::int64_t amount) { AppLocal<std::vector<std::int64_t>>().push_back(amount); };
        PayOnDeath(unit, amountStat, note);
        PayOnHits(unit, amountStat, note);
    }
};

class LootTest : public FightTest {};

TEST_F(LootTest, EnemiesPayOnceALifeAndTheBaseForTheHealthThatItLoses) {
    LootTally tally;
    // Each enemy is hit and then dies, yet adds one entry: an amount of 0 pays 1, and 2.5 pays 3.
    for (const char* amount : {"0", "2.5", "2.5"}) {
        Enemy& enemy = Add<Enemy>({0, 0}, "loot: []");
        LootItem loot{Stat(std::stof(amount)), &tally};
        loot.Init(enemy);
        enemy.TakeDamage(1, false);
        enemy.Die();
        Frames(1);
    }
    BaseEnemy& base = AddEnemyBase({2, 0}, "loot: []");
    LootItem loot{Stat(0), &tally};
    loot.Init(base);
    // Four hits leave three entries, 1, 50 and 50, so a hit of 80 is not paid as 80 and one hit
    // pays nothing.
    for (const float damage : {0.25f, 49.75f, 80.0f, 80.0f}) base.TakeDamage(damage, false);
    EXPECT_THAT(AppLocal<std::vector<std::int64_t>>(), testing::ElementsAre(1, 3, 3, 1, 50, 50));
}

TEST_F(LootTest, ADropHopsTowardsTheMiddleThenFliesOnEvenWhilePaused) {
    Time().scale = 0;
    // Both drops land 1.3 from their start, one to the left (2.0 to 0.7) and one to the right (0.0
    // to 1.3).
    for (const auto& [start, landing] : {std::pair(2.0f, 0.7f), {0.0f, 1.3f}}) {
        int arrivals = 0;
        DATA->coin->itemDropTemplate->Init({start, 3}, {-3, 6}, [&] { ++arrivals; });
        const Node& icon = BATTLE->itemsDropTransform->Child(0);
        // After 1.4 seconds the icon has landed but not flown on; by 1.9 it has arrived, called
        // back once and gone inactive.
        Wait(1.4);
        EXPECT_NEAR(icon.Position().x, landing, 0.2f);
        EXPECT_NEAR(icon.Position().y, 0, 0.7f);
        EXPECT_EQ(arrivals, 0);
        Wait(0.5);
        EXPECT_EQ(arrivals, 1);
        EXPECT_EQ(icon.Position(), Vec2(-3, 6));
        EXPECT_FALSE(icon.IsActive());
    }
}

TEST_F(LootTest, AnEffectLastsAsLongAsItIsToldAndOnlyAtItsOwnPoint) {
    const Ally& ally = Add<Ally>({0, 0});
    const auto stars = Template<Vfx>::Load("effects/stun_stars");
    EXPECT_FALSE(stars->Spawn("Weapon", ally.GetNode(), 0));
    EXPECT_TRUE(log.Contains("Wrong id!!!"));
    EXPECT_FALSE(AddEnemyBase({3, 0}).SpawnVfx(stars));

    const Life<Vfx> lasting = ally.SpawnVfx(stars), timed = ally.SpawnVfx(stars, 1),
                    prolonged = ally.SpawnVfx(stars, 1);
    // Replaces the one second given at the spawn: at 2 seconds this effect still lives while its
    // twin is gone, and at 3.1 it has ended too.
    prolonged->DestroyAfter(3);
    Wait(2);
    EXPECT_TRUE(lasting && prolonged && !timed);
    Wait(1.1);
    EXPECT_TRUE(lasting && !prolonged);
}

} // namespace
} // namespace game
