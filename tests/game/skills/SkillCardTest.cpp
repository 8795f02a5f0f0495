/*
 * Casts each skill card at its five star levels in a staged battle and compares the units' health,
 * stats and running effects with numbers worked out by hand. The fixture relaunches the game,
 * places units of known health and casts the card; a table then supplies the cooldowns and a check
 * for each card. Separate cases cover refused casts, units killed by the first tick, and support
 * cards. The units stand still and no food is produced, so what changes can be put down to the
 * card.
 */
#include "engine/graphics/Camera.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleUI.h"
#include "game/campaign/Timeline.h"
#include "game/cards/SkillCardController.h"
#include "game/core/DataController.h"
#include "game/items/Resource.h"
#include "game/skills/UseSkillCardButton.h"
#include "game/support/SupportCard.h"
#include "game/support/SupportCardController.h"
#include "game/units/Ally.h"
#include "game/units/BaseUnit.h"
#include "game/units/Enemy.h"
#include "game/weapons/Weapon.h"
#include "support/GameTest.h"

namespace game {
namespace {

/// A battle without waves, with one wounded ally at the left and two sturdy enemies side by side at the right.
class SkillCardTest : public support::GameTest {
public:
    // Base health of the placed units, which makes lost health simple to read: 1000 minus the
    // current value.
    static constexpr float STURDY = 1000;

    void Stage(const std::string& id, int star) {
        Relaunch();
        Play(fmt::format("set Skill_Card_Slot_0 \"{0}\"\nset Skill_Card_Slot_1 \"Freeze\"\nset {0}_Skill_Card_Star {1}",
                         id, star));
        // Freeze fills the second slot for the cases that need another card; when it is itself
        // under test it would sit in both slots.
        if (id == "Freeze") Prefs().DeleteKey("Skill_Card_Slot_1");
        StartGame();
        // This must come after the start, which loads the data, and before the battle button,
        // which begins the battle.
        DATA->TimelineInUse().enemyWave.ages[0].waves.clear();
        Play("tap BattleButton\nwait 0.4");
        BATTLE->StopFoodProductionProcess();
        card = SKILL_CONTROLLER->FindCard(id);
        ally = Place(DATA->AgeInUse().allies[0], {-1.5f, 0});
        // Half the health is gone beforehand, so that healing has 500 points to restore and
        // Lost(ally) starts at 500.
        ally->health.ReduceCurrentValue(STURDY / 2, 0, STURDY);
        enemy = Place(DATA->AgeInUse().enemies[0], {1.5f, 0});
        neighbour = Place(DATA->AgeInUse().enemies[0], {1.7f, 0.1f});
    }

    /// It stands still until a case lets it go.
    static Character& Place(const Character* kind, Vec2 position) {
        Character& unit = kind->Spawn<Character>(position, *BATTLE->charactersTransform);
        // Without its modifiers the unit gets exactly the 1000 asked for on the next line,
        // whatever its kind would add.
        unit.health.modifiers.clear();
        unit.health.CalculateBaseValue(STURDY, 0, UNBOUNDED);
        unit.enabled = false;
        return unit;
    }

    /// Taps the card and, if it is dragged, drops it on the ally or under the enemy.
    void Cast() {
        player->Tap(card->id + "Button");
        if (card->useSkillCardType == UseSkillCardType::Click) return;
        const bool onAlly = card->id == "Demon_Aura" || card->id == "Gigantification_Ray";
        player->Tap(FieldToScreen(onAlly ? ally->center->Position() : enemy->Position()));
    }

    void Pass(double seconds) { Wait(seconds); }
    float Value() const { return card->upgradeValues[0]; }
    /// The card's damage: its value in percent of the first ally's.
    float Hit() const { return BATTLE->alliesJoinBattle[0]->MaxWeaponDamage() * Value() / 100; }
    static float Lost(const Unit* unit) { return STURDY - unit->health.GetCurrentValue(); }
    // A result of 1 means that no effect currently changes the stat; 0.8 is a slowdown of 20
    // percent.
    static float Factor(const Stat& stat) { return stat.GetCurrentValue() / stat.Preview(); }
    static float Taken(const Unit* unit) { return unit->damageAdjustment.GetCurrentValue(); }
    // The newest ally is the last of the snapshot, so call this right after the cast that summons
    // it.
    static Ally* Newcomer() { return BATTLE->allies.Snapshot<Ally>().back(); }
    static UseSkillCardButton& ButtonAt(int slot) { return *SKILL_CONTROLLER->useSkillCardButtons.at(slot); }

    SkillCard* card = nullptr;
    // These handles turn false when the unit's life ends, which lets a check ask whether a unit is
    // still there.
    Life<Character> ally, enemy, neighbour;
};

#define EXPECT_ABOUT(actual, expected) EXPECT_NEAR(actual, expected, 0.01)

// The cooldowns are indexed by star, 0 to 4. The check is a plain function pointer, so its lambda
// can capture nothing and reaches the battle through the fixture it is given; that is why the
// fixture's members are public.
struct CardCase {
    const char* id;
    std::array<float, 5> cooldowns;
    void (*check)(SkillCardTest& t, int star); ///< Right after the cast.
};

const CardCase CARDS[] = {
    {"Burn",
     {40, 40, 40, 40, 40},
     [](SkillCardTest& t, int star) {
         t.Pass(0.1);
         t.neighbour->Die();
         t.Pass(8);
         // The first tick lands at once and at plain strength; the star 4 factor covers the later
         // ticks and the extra 150. Star 2 gives 5 hits + 150, star 4 gives 1 hit + 1.5 * (6 hits
         // + 150), which is 10 hits + 225.
         const float ticks = star >= 3 ? 7 : star >= 1 ? 5 : 4, factor = star == 4 ? 1.5f : 1;
         EXPECT_ABOUT(t.Lost(t.enemy), t.Hit() + factor * ((ticks - 1) * t.Hit() + (star >= 2 ? 150 : 0)));
     }},
    {"Freeze",
     {30, 25, 25, 25, 25},
     [](SkillCardTest& t, int star) {
         EXPECT_TRUE(t.enemy->stunnedEffect.IsRunning());
         EXPECT_ABOUT(t.Lost(t.enemy), star >= 2 ? 300 : 0);
         EXPECT_EQ(t.Taken(t.enemy), star == 4 ? 50 : 0);
         // The card's value is the length of the stun in seconds, so a tenth more is past its end;
         // from star 3 a slowdown is found there.
         t.Pass(t.Value() + 0.1);
         EXPECT_FALSE(t.enemy->stunnedEffect.IsRunning());
         EXPECT_ABOUT(t.Factor(t.enemy->moveSpeed), star >= 3 ? 0.8 : 1);
     }},
    {"Web",
     {35, 30, 30, 30, 30},
     [](SkillCardTest& t, int star) {
         EXPECT_ABOUT(t.Factor(t.enemy->weapons[0]->attackSpeed), star >= 2 ? 0.8 : 1);
         EXPECT_EQ(t.Taken(t.enemy), star == 4 ? 20 : 0);
         // Half a second beyond the card's value, the root holds only from star 3.
         t.Pass(t.Value() + 0.5);
         EXPECT_EQ(t.enemy->rootedEffect.IsRunning(), star >= 3);
     }},
    {"Heal",
     {22, 22, 22, 22, 22},
     [](SkillCardTest& t, int star) {
         EXPECT_EQ(t.Taken(t.ally), star >= 3 ? -15 : star >= 1 ? -10 : 0);
         t.Pass(4);
         // Of the 500 missing at the start, five heals of the card's value come back, and the
         // stars add 150 and then 90, together 240 at star 4.
         EXPECT_ABOUT(t.Lost(t.ally), 500 - 5 * t.Value() - (star >= 2 ? 150 : 0) - (star == 4 ? 90 : 0));
     }},
    {"Meat_Supply",
     {50, 45, 45, 45, 45},
     [](SkillCardTest& t, int star) {
         // The cast uses up the ally. The count below is compared with a bool: one ally stands on
         // the field from star 3, none before.
         EXPECT_FALSE(t.ally);
         EXPECT_EQ(BATTLE->battleUI->currentFood, std::lround(3 * t.Value() / 100));
         EXPECT_EQ(BATTLE->allies.Snapshot<Ally>().size(), star >= 3);
     }},
    {"Mysterious_Clock",
     {200, 200, 200, 200, 200},
     [](SkillCardTest&, int star) {
         EXPECT_EQ(BATTLE->battleUI->currentFood, star >= 3 ? 15 : star >= 1 ? 5 : 0);
     }},
    {"Swing",
     {50, 45, 45, 45, 45},
     [](SkillCardTest& t, int star) {
         EXPECT_EQ(t.ally->criticalRate.GetCurrentValue(), star >= 2 ? 5 : 0);
         EXPECT_ABOUT(t.Factor(t.ally->weapons[0]->damage), star == 4 ? 1.3 : 1);
         // Eight seconds outlast the passing part of the boost. From star 3 the speed stays
         // raised; a value of 40 would read 1.4.
         t.Pass(8);
         EXPECT_ABOUT(t.Factor(t.ally->weapons[0]->attackSpeed), star >= 3 ? 1 + t.Value() / 100 : 1);
     }},
    {"Wind_Aura",
     {50, 45, 45, 45, 45},
     [](SkillCardTest& t, int star) {
         EXPECT_ABOUT(t.Factor(t.ally->weapons[0]->damage), star >= 2 ? 1.2 : 1);
         EXPECT_EQ(t.Taken(t.ally), star == 4 ? -20 : 0);
         t.Pass(8);
         EXPECT_ABOUT(t.Factor(t.ally->moveSpeed), star >= 3 ? 1 + t.Value() / 100 : 1);
     }},
    {"Demon_Aura",
     {90, 90, 90, 90, 90},
     [](SkillCardTest& t, int star) {
         // Taken before time passes, so that the handle can later tell whether the demon has gone.
         const Life<Ally> demon = t.Newcomer();
         EXPECT_EQ(t.Taken(t.ally), (std::array{-10, -20, -35, -50, -50}[star]));
         EXPECT_ABOUT(demon->weapons[0]->damage.GetCurrentValue(), t.Hit());
         // The ally stands at -1.5, which puts the enemy 0.6 and the neighbour 0.9 away from it.
         // The nearer one is hurt at each star, the farther one from star 3.
         t.enemy->GetNode().at.x = -0.9f;
         t.neighbour->GetNode().at.x = -0.6f;
         t.Pass(0.9);
         EXPECT_GT(t.Lost(t.enemy), 0);
         EXPECT_EQ(t.Factor(t.enemy->moveSpeed) < 1, star >= 2);
         EXPECT_EQ(t.Lost(t.neighbour) > 0, star >= 3);
         EXPECT_EQ(t.neighbour->stunnedEffect.IsRunning(), star == 4);
         EXPECT_EQ(t.neighbour->takeDamageEffect.IsRunning(), star == 4);
         t.Pass(15);
         // At star 0 the demon is gone after 15.9 seconds. From star 1 it stays, but not beyond
         // the death of its ally.
         EXPECT_EQ(demon != nullptr, star >= 1);
         t.ally->Die();
         EXPECT_FALSE(demon);
     }},
    {"Gigantification_Ray",
     {115, 115, 115, 115, 115},
     [](SkillCardTest& t, int star) {
         EXPECT_ABOUT(t.Factor(t.ally->scale), (std::array{1.5, 2.0, 2.0, 2.5, 2.5}[star]));
         // From the base of 1000, an added 200 percent gives 3000 and 350 percent gives 4500, the
         // same figures the text is searched for below.
         EXPECT_ABOUT(t.ally->health.GetCalculatedBaseValue(), star >= 2 ? 4500 : 3000);
         EXPECT_ABOUT(t.Factor(t.ally->moveSpeed), star == 0 ? 0.7 : 1);
         // The text states changes in percent: a scale of 1.5 reads 50, one of 2.5 reads 150, and
         // a move speed of 0.7 reads 30.
         const std::string slower = star == 0 ? "30" : "0";
         EXPECT_THAT(
             t.card->GetEffectLocalizedText(),
             testing::ContainsRegex(fmt::format(" {}%.* {}%.* {}%.* {}%", std::array{50, 100, 100, 150, 150}[star],
                                                star >= 2 ? 350 : 200, slower, slower)));
         EXPECT_EQ(t.ally->crowdControlImmunityEffect.IsRunning(), star >= 1);
         // One charge is left after the cast at star 4, so the button held two.
         EXPECT_EQ(t.ButtonAt(0).stackAmount, star == 4);
         // The ally has to act now, because the neighbour is to be hurt by its blows from star 3.
         t.ally->enabled = true;
         t.Pass(t.Value() + 0.1);
         EXPECT_EQ(t.Lost(t.neighbour) > 0, star >= 3);
         // It entered with 500 health missing and comes out of the effect with none missing.
         EXPECT_ABOUT(t.Lost(t.ally), 0);
     }},
    {"Green_Tentacle",
     {120, 120, 120, 120, 120},
     [](SkillCardTest& t, int star) {
         const Life<Ally> tentacle = t.Newcomer();
         // The strike lands between 0.9 and 1.6 seconds after the cast, so the first look must
         // still find the enemy unhurt.
         t.Pass(0.9);
         EXPECT_EQ(t.Lost(t.enemy), 0);
         t.Pass(0.7);
         EXPECT_ABOUT(t.Lost(t.enemy), t.Hit());
         EXPECT_ABOUT(t.Lost(t.neighbour), star >= 2 ? t.Hit() / 2 : 0);
         t.Pass(16);
         EXPECT_EQ(tentacle != nullptr, star >= 3);
     }},
    {"Meteorite",
     {120, 115, 115, 115, 115},
     [](SkillCardTest& t, int star) {
         // This is 1.35 to the left of the enemy under which the card was dropped, a distance
         // reached from star 3.
         t.neighbour->GetNode().at = {0.15f, 0};
         t.Pass(1.5);
         EXPECT_EQ(t.enemy->stunnedEffect.IsRunning(), star >= 2);
         EXPECT_EQ(t.Lost(t.neighbour) > 0, star >= 3);
         // The extra 350 of star 4 comes after the impact, spread over time that this wait covers.
         t.Pass(6);
         EXPECT_ABOUT(t.Lost(t.enemy), t.Hit() + (star == 4 ? 350 : 0));
     }},
    {"Poison",
     {50, 50, 50, 50, 50},
     [](SkillCardTest& t, int star) {
         t.Pass(1.5);
         EXPECT_ABOUT(t.Factor(t.enemy->moveSpeed), star >= 3 ? 0.65 : 0.8);
         t.neighbour->Die();
         EXPECT_EQ(BATTLE->allies.Snapshot<Ally>().size(), star == 4 ? 2 : 1);
         // Moving the enemy far off after two ticks stops the damage and lifts the slowdown; the
         // total stays at 2 hits, or 2.2 from star 2.
         t.enemy->GetNode().at.x = -3;
         t.Pass(2);
         EXPECT_ABOUT(t.Lost(t.enemy), 2 * t.Hit() * (star >= 2 ? 1.1 : 1));
         EXPECT_ABOUT(t.Factor(t.enemy->moveSpeed), 1);
         EXPECT_EQ(t.Taken(t.enemy), 0);
     }},
};

class EveryCardTest : public SkillCardTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(EveryCardTest, ActsAsItsStarsSay) {
    const CardCase& row = CARDS[GetParam()];
    // Stage relaunches the game for each star, so nothing carries over from the one before, and
    // the trace names the star in a failure.
    for (int star = 0; star <= 4; ++star) {
        SCOPED_TRACE(star);
        Stage(row.id, star);
        Cast();
        EXPECT_EQ(ButtonAt(0).cooldownTime, row.cooldowns[star]);
        // A leftover opening of a placeholder would mean that a value was not filled into the
        // text.
        EXPECT_THAT(card->GetEffectLocalizedText(),
                    testing::AllOf(testing::HasSubstr("<color"), testing::Not(testing::HasSubstr("{["))));
        row.check(*this, star);
    }
}

// GoogleTest needs parameter names that are unique and made of letters, digits and underscores,
// which the card ids are.
INSTANTIATE_TEST_SUITE_P(Cards, EveryCardTest, testing::Range<std::size_t>(0, std::size(CARDS)),
                         [](const auto& row) { return CARDS[row.param].id; });

TEST_F(SkillCardTest, ARefusedUseOrDropCostsNothingAndTheClockGivesAChargeBack) {
    Stage("Meteorite", 0);
    // The second tap is a drop above the field: the card is deselected again and keeps its charge.
    Play("tap MeteoriteButton\ntap 540 300");
    EXPECT_FALSE(IsShown("SkillSelectedObject"));
    EXPECT_EQ(ButtonAt(0).stackAmount, 1) << "dropped in the sky";
    enemy->Die();
    neighbour->Die();
    Play("tap FreezeButton");
    EXPECT_EQ(ButtonAt(1).stackAmount, 1);
    EXPECT_TRUE(IsShown("NotificationBar"));

    Stage("Mysterious_Clock", 0);
    // Freeze at star 0 cools down for 30 seconds, so 27.5 remain and the label rounds up to 28.
    // The clock then returns the charge long before that.
    Play("tap FreezeButton\nwait 2.5");
    EXPECT_EQ(TextOf("FreezeButton/CooldownTimeText"), "28");
    Cast();
    EXPECT_EQ(ButtonAt(1).stackAmount, 1);
}

TEST_F(SkillCardTest, AFirstTickThatKillsLeavesNothingForTheUnitsNextLife) {
    for (const char* id : {"Burn", "Poison"}) {
        Stage(id, 4);
        // The handle will turn false, so a plain reference is kept to look at the object after its
        // life.
        Character& doomed = *enemy;
        doomed.health.CalculateBaseValue(0.01f, 0, UNBOUNDED);
        Cast();
        Wait(0.1);
        ASSERT_FALSE(enemy) << id;
        EXPECT_TRUE(doomed.onDie.IsEmpty()) << id;
        EXPECT_TRUE(doomed.takeDamageEffect.counters.empty()) << id;
        EXPECT_TRUE(doomed.damageAdjustment.temporaryModifiers.empty()) << id;
    }
}

TEST_F(SkillCardTest, ASupportCardIsRevealedInAPauseAndActsOnNewUnits) {
    Play("set Support_Cards_Unlocked_By_Mastery \"True\"");
    StartGame();
    Play("tap BattleButton\nwait 0.3\ntap ContinueButton\nwait 2");
    EXPECT_EQ(Time().scale, 0) << "too early to close it";
    Play("tap ContinueButton\nwait 0.7");
    EXPECT_EQ(Time().scale, 1);

    const auto make = [](const char* name) {
        SUPPORT_CARD->currentSupportCard = &LoadAsset<SupportCard>(std::string("support/") + name);
    };
    const auto killHundreds = [] {
        for (int i = 0; i < 400; ++i) Place(DATA->AgeInUse().enemies[0], {1, 0}).Die();
    };
    const Stat& health = DATA->AgeInUse().allies[0]->health;
    make("crystal_mine");
    const float plain = health.Preview();
    killHundreds();
    // 400 kills at a chance of 0.1 for 4 gems average 160. The spread is 4 * sqrt(400 * 0.1 * 0.9)
    // = 24, so the tolerance of 80 is over three spreads wide.
    EXPECT_NEAR(DATA->gem->Quantity(), 400 * 0.1 * 4, 80);
    make("bug_cave");
    killHundreds();
    EXPECT_NEAR(BATTLE->allies.size(), 400 * 0.35 * 2, 70);
    make("elder_tree");
    EXPECT_FLOAT_EQ(health.Preview(), plain * 1.25f);
}

TEST_F(SkillCardTest, ACrystalMineDrawnForTheBattleHooksTheEnemyBaseThatAlreadyStands) {
    Play("set Support_Cards_Unlocked_By_Mastery \"True\"");
    StartGame();
    // Leaves only the mine to draw, so that drawing none is the one other outcome.
    SupportCard& mine = LoadAsset<SupportCard>("support/crystal_mine");
    SUPPORT_CARD->supportCards.assign(30, &mine);
    Play("tap BattleButton\nwait 0.3");
    ASSERT_EQ(SupportCardController::Current(), &mine);
    const std::int64_t before = DATA->gem->Quantity();
    // Emitting the signal stands for 400 deaths of one base, enough to measure a chance of one in
    // ten.
    for (int i = 0; i < 400; ++i) BATTLE->baseEnemy->onDie.Emit();
    EXPECT_NEAR(DATA->gem->Quantity() - before, 400 * 0.1 * 4, 80);
}

} // namespace
} // namespace game
