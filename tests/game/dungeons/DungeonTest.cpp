/*
 * Plays dungeons through their real buttons, from the tab and chapter choice to the battle and the
 * result popup, then checks keys, rewards, chapters and ad allowance. The fixture's helpers are
 * meant to run in the order Open, Enter, Leave, with the kills made directly on the enemies that
 * Enter returns. Dungeon 0 is won by its boss alone, while dungeon 1 needs the full kill count. A
 * key is spent on a win and not on entry.
 */
#include "game/dungeons/Dungeon.h"

#include "game/battle/BattleController.h"
#include "game/core/DataController.h"
#include "game/units/BaseUnit.h"
#include "game/units/Enemy.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

class DungeonTest : public support::GameTest {
protected:
    // Runs before each test body, so these values are stored before the game starts and reads
    // them. The skip test relies on the second one.
    DungeonTest() { Play("set Current_Timeline 1\nset Dungeon_Skip_Unlocked_By_Mastery \"True\""); }

    static Dungeon& At(int id) { return *DATA->dungeons[id]; }
    // The waits let the tab and the dungeon's window open before the next tap needs them.
    void Open(int id) { Play(fmt::format("tap DungeonTab\nwait 0.5\ntap Dungeon{}/EnterButton\nwait 0.6", id)); }
    void WatchAd() { Play("until AdFinishButton\ntap AdFinishButton\nwait 1"); }
    /// Enters the shown chapter, whose waves are one boss and two others, all at once.
    std::vector<Enemy*> Enter(int id, const std::string& button = "StartWithKeyButton") {
        // Shortens the waves of all chapters in memory, so it works whichever chapter is shown. It
        // has to come before the tap that starts the battle.
        for (auto& chapter : At(id).enemyWave.chapters) chapter.waves = {{0, 1, 0.1f}, {1, 2, 0.1f}};
        player->Tap(button);
        // An ad has to be played to its end before the battle begins, while a key starts it
        // directly. In both cases the wait lets all three enemies appear before the snapshot.
        button == "StartWithAdsButton" ? WatchAd() : Wait(0.5);
        return BATTLE->enemies.Snapshot<Enemy>();
    }
    // The first wait covers the delay before the result popup can be left.
    void Leave() { Play("wait 2.2\ntap ExitButton\nwait 1.5"); }
};

TEST_F(DungeonTest, KeysBecomeTheDailyAmountAtMidnightAndNotOnARestart) {
    StartGame();
    const std::int64_t daily = At(0).key->dailyAmount.GetCalculatedValue();
    // The surplus of 5 tells a refill from a restart: it must survive the restart and vanish at
    // midnight, when the amount is set to the daily one and not added to.
    At(0).key->Add(5, nullptr, nullptr, {}, "");
    SetClock("2027-03-09T23:59:50");
    Restart();
    Play("tap DungeonTab\nwait 0.5");
    EXPECT_EQ(TextOf("Dungeon0/KeyAmountText"), fmt::format("{}/{}", daily + 5, daily));
    // 23:59:50 plus the half second above and these 10 seconds is just past midnight.
    Wait(10);
    EXPECT_EQ(TextOf("Dungeon0/KeyAmountText"), fmt::format("{0}/{0}", daily));
}

TEST_F(DungeonTest, OnlyTheBossWinsItsDungeonAndOnlyTheNewestChapterUnlocksAnother) {
    Play("set Dungeon_0_Chapter 1");
    StartGame();
    const std::int64_t keys = At(0).key->Quantity();
    Open(0);
    std::vector<Enemy*> enemies = Enter(0);
    // Read before the boss dies, since this is its current health and not its maximum.
    const float secondChapterHealth = enemies.at(0)->health.GetCurrentValue();
    enemies.at(1)->Die();
    EXPECT_TRUE(BATTLE->IsInProgress());
    // The third enemy is still alive here, so the win comes from the boss alone.
    enemies[0]->Die();
    Leave();
    const ItemStack& reward = At(0).chaptersInfor[1]->rewards[0];
    EXPECT_EQ(reward.item->Quantity(), reward.Amount());
    EXPECT_EQ(At(0).key->Quantity(), keys - 1);
    Play("expect Dungeon_0_Chapter 2\nexpect Dungeon_0_Chapter_1_Completed 1");

    Open(0);
    // The newest chapter, 2, is shown on opening, so two steps back lead to chapter 0.
    Play("tap PreviousChapterButton\ntap PreviousChapterButton");
    enemies = Enter(0);
    // The boss of chapter 1 has three times the health of the one in chapter 0, which proves that
    // the older chapter was entered.
    EXPECT_FLOAT_EQ(3 * enemies.at(0)->health.GetCurrentValue(), secondChapterHealth);
    enemies[0]->Die();
    Play("expect Dungeon_0_Chapter 2");
}

TEST_F(DungeonTest, AWinStoresItsRewardsWithTheSpentKeyAndTheNextChapterBeforeAnyQuit) {
    StartGame();
    const std::int64_t keys = At(0).key->Quantity();
    std::vector<std::int64_t> before;
    // Amounts are kept by position, because the items are looked up afresh after the restart and
    // compared by the same index.
    for (const ItemStack& reward : At(0).chaptersInfor[0]->rewards) before.push_back(reward.item->Quantity());
    Open(0);
    Enter(0).at(0)->Die();
    ASSERT_TRUE(player->WaitUntil([] { return IsShown("DungeonWinPopup"); }, 1));
    Restart(); // Before the popup has finished opening.

    const std::vector<ItemStack>& rewards = At(0).chaptersInfor[0]->rewards;
    ASSERT_FALSE(rewards.empty());
    for (std::size_t k = 0; k < rewards.size(); ++k)
        EXPECT_EQ(rewards[k].item->Quantity(), before[k] + rewards[k].Amount()) << rewards[k].item->id;
    EXPECT_EQ(At(0).key->Quantity(), keys - 1);
    Play("expect Dungeon_0_Chapter 1\nexpect Dungeon_0_Chapter_0_Completed 1");
}

TEST_F(DungeonTest, AWinsRewardsAreStoredAtOnceAndFlyFromTheirTilesOnceThePopupHasOpened) {
    StartGame();
    const std::vector<ItemStack>& rewards = At(0).chaptersInfor[0]->rewards;
    std::vector<std::int64_t> before;
    for (const ItemStack& reward : rewards) before.push_back(reward.item->Quantity());
    Open(0);
    Enter(0).at(0)->Die();
    // No time passes between the boss's death and these checks, so the popup and the stored
    // rewards must both be there already.
    ASSERT_TRUE(IsShown("DungeonWinPopup"));
    for (std::size_t k = 0; k < rewards.size(); ++k)
        EXPECT_EQ(rewards[k].item->Quantity(), before[k] + rewards[k].Amount()) << rewards[k].item->id;

    // The two waits run one after the other: no icon for 0.55 seconds, then one within the next
    // 0.1.
    EXPECT_FALSE(player->WaitUntil([] { return IsShown("FlyingIcon"); }, 0.55));
    EXPECT_TRUE(player->WaitUntil([] { return IsShown("FlyingIcon"); }, 0.1));
}

TEST_F(DungeonTest, ALostBattleCostsNothingAndCannotBeWonAfterwards) {
    StartGame();
    const std::int64_t keys = At(1).key->Quantity();
    Open(1);
    const std::vector<Enemy*> enemies = Enter(1);
    // This is the boss, yet the battle goes on, as dungeon 1 counts kills: two of three so far.
    enemies.at(0)->Die();
    enemies.at(1)->Die();
    EXPECT_EQ(TextOf("EnemyKilledAmountText"), "2/3");
    BATTLE->baseAlly->Die();
    // The third kill completes the count, but the ally base fell first and the defeat stands.
    enemies.at(2)->Die();
    Play("until DungeonLosePopup");
    Leave();
    EXPECT_EQ(At(1).key->Quantity(), keys);
    EXPECT_FALSE(At(1).chaptersInfor[0]->Completed());
}

TEST_F(DungeonTest, WithoutKeysAdsEnterAndSkipUntilTheAllowanceIsGone) {
    StartGame();
    At(1).key->SetQuantity(0);
    Open(1);
    Play("tap SkipButton");
    EXPECT_FALSE(IsShown("SkipDungeonPopup")) << "not completed yet";
    // The returned vector lives until the loop ends, so killing enemies on the way does not
    // disturb the iteration.
    for (Enemy* enemy : Enter(1, "StartWithAdsButton")) enemy->Die();
    Leave();
    Play("expect Dungeon_1_Ads_Enter_Button_Number 1\nexpect Dungeon_1_Key_Amount \"0\"");

    Open(1);
    // Winning moved the dungeon on to its next chapter, so one step back reaches the completed
    // one, which can be skipped.
    Play("tap PreviousChapterButton\ntap SkipButton\nwait 0.6\ntap ConfirmButton");
    WatchAd();
    const ItemStack& reward = At(1).chaptersInfor[0]->rewards[0];
    // One reward came from the win and one from the skip. Both ads draw on the same allowance of
    // two, which leaves 0/2.
    EXPECT_EQ(reward.item->Quantity(), 2 * reward.Amount());
    EXPECT_EQ(TextOf("NumberAdsText"), "0/2");
    EXPECT_THROW(Play("tap StartWithAdsButton"), std::runtime_error);
}

TEST_F(DungeonTest, AWaveDocumentMustLetEveryChapterBeWon) {
    StartGame();
    const Json good = Json::parse(LocalDocument("dungeon_0_enemy_wave_data"));
    // An entry starts with the enemy's index and its count, and index 0 is the boss. The cases are
    // no wave at all, a boss count of zero, no boss, and a boss followed by an enemy index of 9.
    for (const char* lastChapter : {"[]", "[[0, 0, 1]]", "[[1, 5, 1]]", "[[0, 1, 1], [9, 1, 1]]"}) {
        Json document = good;
        document.back() = Json::parse(lastChapter);
        EXPECT_ANY_THROW(At(0).LoadEnemyWaveData(document)) << lastChapter;
    }
    // A document with a single chapter is refused as well, even though that chapter is good.
    EXPECT_ANY_THROW(At(0).LoadEnemyWaveData(Json::array({good[0]})));
    // The refused documents must leave the waves loaded earlier in place.
    EXPECT_EQ(At(0).enemyWave.chapters.back().waves.size(), good.back().size());
}

} // namespace
} // namespace game
