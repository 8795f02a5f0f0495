/*
 * Checks how saved progress and remote documents become the game's state, and what happens when
 * they do not fit. Saved values are set by script before the start and read back through the data
 * controller. Remote documents go through a loader that can run again in a running game, so a test
 * can swap a document and look at the same objects.
 */
#include "engine/assets/DataFolder.h"
#include "game/campaign/Timeline.h"
#include "game/core/DataController.h"
#include "game/unlocks/UnlockCondition.h"
#include "support/GameTest.h"

namespace game {
namespace {

class DataTest : public support::GameTest {
protected:
    // A key absent from `remote` falls back to the local document, so a test replaces just the
    // documents it names.
    static void LoadWith(const std::map<std::string, std::string>& remote) {
        DATA->LoadDocuments(
            [&](const std::string& key) { return remote.contains(key) ? remote.at(key) : LocalDocument(key); });
    }
};

TEST_F(DataTest, EverythingShippedLoads) {
    StartGame();
    for (const std::string& file : GameData().List("assets", ".yaml"))
        for (const Data& entry : GameData().Yaml("assets/" + file + ".yaml").Entries())
            LoadAsset<Asset>(file + "/" + entry.key);
    for (const std::string& file : GameData().List("text", ".yaml"))
        for (const Data& entry : GameData().Yaml("text/" + file + ".yaml").Entries()) Term(file + "/" + entry.key);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(DataTest, ANewTimelineIsClampedAndStartsAfresh) {
    Play("set Current_Age 3\nset Current_Battle_Index 4\nset Coins \"500\"\nset Can_Go_To_Next_Timeline 1");
    StartGame();
    DATA->AddNewAllyOpenedId(2);
    Play("expect Allies_Opened_Id \"0,2\"");
    EXPECT_FALSE(DATA->timelines[1]->Unlocked());

    DATA->SetCurrentTimeline(1);
    Play("expect Current_Age 0\nexpect Current_Battle_Index 0\nexpect Coins \"0\"\nexpect Allies_Opened_Id \"0\"\n"
         "expect Can_Go_To_Next_Timeline 0\nexpect Timeline_1_UnLocked 1");
    EXPECT_EQ(TextOf("CoinCounter/QuantityText"), "0");
    // 999 is brought down to the limit; timeline 4 below gives the id 0, so the id is not simply
    // the number asked for.
    DATA->SetCurrentTimeline(999);
    EXPECT_EQ(Prefs().GetInt("Current_Timeline"), DATA->limitedTimeline);
    DATA->SetCurrentTimeline(4);
    EXPECT_EQ(DATA->TimelineId(), 0);
}

TEST_F(DataTest, ADamagedSaveReadsAsTheNearestValidOne) {
    // Numbers outside their range go to the nearest end, -4 to 0 and 99 to 6; text where a number
    // goes reads as 0, and the list with a gap falls back to the id 0 alone.
    Play("set Current_Timeline -4\nset Current_Age 99\nset Current_Battle_Index \"x\"\nset Coins \"lots\"\n"
         "set Allies_Opened_Id \"0,,1\"");
    StartGame();
    EXPECT_EQ(DATA->CurrentTimeline(), 0);
    EXPECT_EQ(DATA->CurrentAge(), 6);
    EXPECT_EQ(DATA->CurrentBattleIndex(), 0);
    EXPECT_EQ(DATA->AlliesOpenedId(), std::vector{0});
    EXPECT_EQ(TextOf("CoinCounter/QuantityText"), "0");
    for (const char* key : {"Current_Timeline", "Current_Age", "Current_Battle_Index", "Coins", "Allies_Opened_Id"})
        EXPECT_TRUE(log.Contains(key)) << key;
}

TEST_F(DataTest, AWaveDocumentThatDoesNotFitLeavesTheWavesInForce) {
    StartGame();
    const std::string key = "timeline_0_enemy_wave_data";
    // Fractions of the first two fields are cut, 1.9 to 1 and 3.7 to 3, and the fourth field is
    // dropped. A wave with too few fields becomes all zeros, its 2 included.
    LoadWith({{key, "[[[1.9,3.7,0.25,9],[2]],[],[],[],[],[],[]]"}});
    const std::vector<EnemyWave> expected{{1, 3, 0.25f}, {0, 0, 0}};
    for (const char* bad :
         {"[[[0,1", "{}", "[[],[]]", "[[[7,1,1]],[],[],[],[],[],[]]", "[[[0,1e30,1]],[],[],[],[],[],[]]"}) {
        const std::size_t errors = log.Errors().size();
        LoadWith({{key, bad}, {"timeline_1_enemy_wave_data", "[[],[],[],[],[],[],[]]"}});
        EXPECT_EQ(DATA->timelines[0]->enemyWave.ages[0].waves, expected) << bad;
        EXPECT_TRUE(DATA->timelines[1]->enemyWave.ages[0].waves.empty()) << bad;
        ASSERT_EQ(log.Errors().size(), errors + 1) << bad;
        EXPECT_THAT(log.Errors().back(), testing::HasSubstr(key));
    }
}

TEST_F(DataTest, RemoteThresholdsDecideWhatIsLockedAndWhy) {
    Play("set Current_Timeline 2\nset Current_Age 2\nset Number_Of_Time_Play_Battle 4");
    StartGame();
    const auto& shop = LoadAsset<UnlockCondition>("unlocks/shop");
    // The save stands at timeline 2, age 2, 4 battles. The second row opens despite its age 6, as
    // its timeline is already past; the fourth lacks 10 - 4 = 6 battles. Timeline and age are
    // shown counted from 1.
    const struct {
        int timeline, age, battles;
        bool unlocked;
        TermParameters parameters;
    } cases[] = {
        {0, 0, 0, true, {}},
        {1, 6, 0, true, {{"x", "2"}, {"y", "7"}}},
        {2, 3, 0, false, {{"x", "3"}, {"y", "4"}}},
        {0, 0, 10, false, {{"x", "6"}}},
        {3, 0, 2, false, {{"x", "4"}, {"y", "1"}, {"z", "0"}}},
    };
    for (const auto& c : cases) {
        // The second entry for Shop would ask for timeline 9; the expected results hold because
        // the first one counts.
        LoadWith({{"play_progress_unlock_condition_data",
                   fmt::format(R"({{"data": [{{"id": "Shop", "timelineId": {}, "ageId": {}, "battlePlayCount": {}}},
                                             {{"id": "Shop", "timelineId": 9}}]}})",
                               c.timeline, c.age, c.battles)}});
        EXPECT_EQ(shop.Unlocked(), c.unlocked);
        EXPECT_EQ(shop.NotificationLocalizedTextInfor().value_or(LocalizedTextInfor{}).localizedParameterValues,
                  c.parameters);
    }
}

TEST_F(DataTest, AnEventsWindowIncludesItsStartAndNotItsEnd) {
    StartGame();
    SetClock("2027-05-01T12:00:00");
    // The clock stands at noon: a start at noon is open, one a second later is not, and an end at
    // noon is closed. A date that does not read closes the event.
    const std::tuple<bool, const char*, const char*, bool> cases[] = {
        {true, "2027-05-01 12:00:00", "2027-05-02", true},
        {true, "2027-05-01 12:00:01", "2027-05-02", false},
        {true, "2027-04-01", "2027-05-01T12:00:00", false},
        {false, "2027-04-01", "2027-06-01", false},
        {true, "soon", "2027-06-01", false},
    };
    for (const auto& [active, start, end, open] : cases) {
        EventUnlockCondition event;
        event.LoadRemoteConfig(active, 0, 0, 0, start, end);
        EXPECT_EQ(event.Unlocked(), open) << start << " to " << end;
    }
}

} // namespace
} // namespace game
