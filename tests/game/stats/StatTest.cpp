/*
 * Checks how a value is built from its base, its listed modifiers and its timed ones, and how the
 * campaign's timeline and age set costs and strengths. The fixture builds modifiers from YAML text
 * as game data would, and gives each test a stat with base 100. Init or a reset of the base has to
 * follow a change of the modifier list before the current value is read.
 */
#include "game/stats/Stat.h"

#include "game/core/DataController.h"
#include "game/stats/ModifiableValue.h"
#include "game/upgrades/PreBattleUpgrade.h"
#include "support/GameTest.h"

#include <deque>

namespace game {
namespace {

using enum ModifierType;

class StatTest : public support::GameTest {
protected:
    StatTest() { SkipIntroductions(); }

    ModifierList Modifiers(const std::vector<std::pair<const char*, float>>& entries) {
        std::string yaml = "[";
        for (const auto& [type, value] : entries)
            yaml += fmt::format("{{type: Modifier, modifierType: {}, value: {}}},", type, value);
        return Read<ModifierList>(sources.emplace_back(Data::Parse(yaml + "]", "test")));
    }
    // Each modifier added here is bounded to 0 and 250, which is the cap that later expectations
    // run into.
    void Add(const std::string& id, float amount, float duration, ModifierType type, bool retain = false,
             Callback done = {}) {
        stat.AddTemporaryModifier(id, amount, duration, *DATA, 0, 250, retain, type, std::move(done));
    }

    // Keeps the parsed text for the whole test; a growing deque does not move the elements it
    // holds, so references to them stay valid.
    std::deque<Data> sources;
    Stat stat = 100;
};

TEST_F(StatTest, ModifiersApplyInListOrder) {
    // (100 + 10) * 1.5 * 1.2 = 198, while the percentage first gives 100 * 1.5 + 10 = 160.
    stat.modifiers = Modifiers({{"Flat", 10}, {"PercentAdd", 50}, {"PercentMult", 20}});
    stat.Init();
    EXPECT_EQ(stat.GetCurrentValue(), 198);
    stat.modifiers = Modifiers({{"PercentAdd", 50}, {"Flat", 10}});
    stat.Init();
    EXPECT_EQ(stat.GetCurrentValue(), 160);
    // 10 * 1.5 + 10 = 25 is held at the upper bound of 22, and the second reset leaves that value
    // alone.
    stat.ResetBaseValue(10, 0, 22);
    stat.ResetBaseValue(100, 0, UNBOUNDED); // The authored base changes nothing.
    EXPECT_EQ(stat.GetCurrentValue(), 22);
}

TEST_F(StatTest, AnAmountRoundsToEvenThroughSinglePrecision) {
    // Halves go to the even neighbour (2.5 to 2, 3.5 to 4), negative sums stop at 0 and sums too
    // large at the greatest integer. Near 123 million a float steps by 8, hence 123456792.
    const std::tuple<std::int64_t, float, std::int64_t> cases[] = {
        {2, 0.5f, 2}, {3, 0.5f, 4}, {3, -10, 0}, {123'456'789, 0, 123'456'792}, {1, 1e30f, INT64_MAX}};
    for (const auto& [base, flat, expected] : cases) {
        ModifiableValue<std::int64_t> value(base);
        value.modifiers = Modifiers({{"Flat", flat}});
        EXPECT_EQ(value.GetCalculatedValue(), expected);
    }
}

TEST_F(StatTest, TemporaryModifiersShieldNewestFirstAndFoldWhatIsLeft) {
    stat.Init();
    Add("old", 20, 5, Flat, true);
    Add("new", 10, 9, PercentAdd);
    // The 15 points use up the 10 of the newer modifier first and then 5 of the older one, which
    // keeps 15. When the older one expires, retain folds those 15 into the value, so 115 stands
    // above a base of 110.
    stat.ReduceCurrentValue(15, 0, UNBOUNDED);
    EXPECT_EQ(stat.GetCalculatedBaseValue(), 130);
    EXPECT_EQ(stat.GetCurrentValue(), 115);
    Wait(5);
    EXPECT_EQ(stat.GetCalculatedBaseValue(), 110);
    EXPECT_EQ(stat.GetCurrentValue(), 115);
    stat.ReduceCurrentValue(500, 0, UNBOUNDED);
    EXPECT_EQ(stat.GetCurrentValue(), 0);
}

TEST_F(StatTest, OnlyAnEqualModifierIsReplacedAndOnlyExpiryCallsBack) {
    int expired = 0;
    stat.Init();
    Add("a", 50, 2.5f, PercentAdd, false, [&] { expired += 100; });
    Wait(2);
    // Same id, type and duration: this takes the first one's place, whose callback never adds its
    // 100. The next call, with an amount of 0, changes nothing.
    Add("a", 200, 2.5f, PercentAdd, false, [&] { ++expired; });
    Add("a", 0, 2.5f, PercentAdd);
    EXPECT_EQ(stat.GetCurrentValue(), 250) << "held at the upper bound";
    Wait(2.4);
    EXPECT_EQ(expired, 0);
    Wait(0.1);
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(stat.GetCurrentValue(), 100);

    Add("b", 10, 1, PercentAdd);
    // Another type under the same id is no replacement, so both count. Reset then drops them
    // without a callback.
    Add("b", 10, 2, PercentMult, false, [&] { ++expired; });
    EXPECT_FLOAT_EQ(stat.GetCurrentValue(), 131);
    stat.Reset();
    Wait(3);
    EXPECT_EQ(expired, 1);
}

TEST_F(StatTest, TwoModifiersOfOneIdEachExpireOnTheirOwnTime) {
    std::vector<int> expired;
    stat.Init();
    // Here the durations differ, so both stay, and each must remove its own 10 or 20 rather than
    // the first entry with that id.
    Add("a", 10, 3, Flat, false, [&] { expired.push_back(3); });
    Add("a", 20, 1, Flat, false, [&] { expired.push_back(1); });
    EXPECT_EQ(stat.GetCurrentValue(), 130);
    Wait(1.1);
    EXPECT_EQ(stat.GetCurrentValue(), 110) << "the shorter one went";
    Wait(2);
    EXPECT_EQ(stat.GetCurrentValue(), 100);
    EXPECT_TRUE(stat.temporaryModifiers.empty());
    EXPECT_THAT(expired, testing::ElementsAre(1, 3));
}

TEST_F(StatTest, TheCampaignLoopRaisesStatsAndPrices) {
    // Puts the largest timeline in the table right at the limit.
    DATA->limitedTimeline = 250;
    const std::tuple<const char*, int, int, float> cases[] = {
        {"enemy_stat_loop", 0, 0, 0},        {"enemy_stat_loop", 1, 0, 100},     {"enemy_stat_loop", 3, 0, 312},
        {"enemy_stat_loop", 250, 0, 149500}, {"evolution_cost_loop", 0, 1, 700}, {"evolution_cost_loop", 1, 1, 796},
        {"ally_price_loop", 2, 1, 764},      {"event_enemy_stat", 3, 0, 150},
    };
    for (const auto& [name, timeline, age, value] : cases) {
        Play(fmt::format("set Current_Timeline {}\nset Current_Age {}", timeline, age));
        EXPECT_FLOAT_EQ(LoadAsset<Modifier>(std::string("modifiers/") + name).Value(), value) << name;
    }
}

TEST_F(StatTest, UpgradesFollowTheirTables) {
    const std::tuple<const char*, int, int, int, const char*> cases[] = {
        {"base_health", 0, 0, 30, "2"},           {"base_health", 0, 10, 186, "12"},
        {"base_health", 0, 15, 462, "17"},        {"base_health", 0, 16, 555, "22"},
        {"base_health", 1, 3, 415, "9"},          {"base_health", 1, 4, 498, "12"},
        {"base_health", 1, 10, 1486, "28"},       {"food_production", 0, 1, 9, "0.2/s"},
        {"food_production", 3, 10, 42, "0.38/s"},
    };
    for (const auto& [name, age, level, cost, value] : cases) {
        const auto& upgrade = LoadAsset<PreBattleUpgrade>(std::string("upgrades/") + name);
        // The level is saved under the upgrade's own id, so the asset is loaded first. Each row
        // sets both age and level, as the values of the previous row are still saved.
        Play(fmt::format("set Current_Age {}\nset {}_Level {}", age, upgrade.id, level));
        EXPECT_EQ(upgrade.CostToUpgrade(), cost) << name << level;
        EXPECT_EQ(upgrade.ValueString(), value) << name << level;
    }
}

} // namespace
} // namespace game
