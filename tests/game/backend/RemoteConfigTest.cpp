/*
 * Serves remote documents to the game and looks at the first battle's enemy waves to tell which
 * document is in use: a fetched one, one kept from an earlier fetch or the local text. Fetches are
 * made to fail in several ways, and single values or the whole served file are damaged. What is
 * served or configured has to be in place before the game starts, as that is when it is fetched.
 */
#include "engine/assets/DataFolder.h"
#include "game/backend/FirebaseServiceController.h"
#include "game/campaign/Timeline.h"
#include "game/core/DataController.h"
#include "game/unlocks/UnlockCondition.h"
#include "support/GameTest.h"
#include "support/Services.h"

namespace game {
namespace {

class RemoteConfigTest : public support::GameTest {
protected:
    // Only the first of the seven battles gets a wave, and the number of enemies in it marks the
    // document: Serve(77) reads back as the single wave {0, 77, 1}.
    static void Serve(int enemies) {
        support::ServeRemoteConfig(
            {{"timeline_0_enemy_wave_data", fmt::format("[[[0,{},1]],[],[],[],[],[],[]]", enemies)},
             {"play_progress_unlock_condition_data", R"({"data": [{"id": "Dungeons"}]})"}});
    }
    static std::vector<EnemyWave> FirstWaves() { return DATA->timelines[0]->enemyWave.ages[0].waves; }
};

TEST_F(RemoteConfigTest, FetchedValuesChangeTheGameAndOutlastAFailedFetch) {
    const std::vector<EnemyWave> served{{0, 77, 1}};
    Serve(77);
    StartGame();
    EXPECT_EQ(FirstWaves(), served);
    // The served entry for the dungeons holds nothing but its id, and with it they are open from
    // the start.
    EXPECT_TRUE(LoadAsset<UnlockCondition>("unlocks/dungeons").Unlocked());

    // Never reaches the game, as every fetch below fails. Still finding 77 shows that the earlier
    // values were kept across the relaunch.
    Serve(88);
    for (const auto& [setting, line] : {std::pair("fetch: fail", "Fetch failed for unknown reason"),
                                        {"fetch: cancel", "Fetch canceled."},
                                        {"throttled: true", "Fetch throttled until "}}) {
        Relaunch();
        // Doubled braces print as one, so "fetch: fail" gives standIns: {backend: {fetch: fail}}.
        Configure(fmt::format("standIns: {{backend: {{{}}}}}", setting));
        StartGame();
        EXPECT_EQ(FirstWaves(), served) << setting;
        EXPECT_TRUE(log.Contains(line)) << setting;
    }
}

TEST_F(RemoteConfigTest, TheLocalTextsServeOfflineWithoutABackendAndAmongGarbage) {
    Serve(77);
    Play("network off");
    StartGame();
    const std::vector<EnemyWave> local = FirstWaves();
    PlayBattle();
    // The served text has exactly one wave, so more than one proves that the local text is in use.
    EXPECT_GT(local.size(), 1u);
    EXPECT_TRUE(Prefs().HasKey("Time_Reset_Interstitial")) << "the loaded event was not raised";

    Relaunch();
    // The key was written in the first run. Without deleting it, the check below could not tell
    // whether this run, without a backend, wrote it again.
    Prefs().DeleteKey("Time_Reset_Interstitial");
    Configure("standIns: {backend: {available: false}}");
    StartGame();
    EXPECT_EQ(FirstWaves(), local);
    EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: UnavailableOther"));
    EXPECT_FALSE(Prefs().HasKey("Time_Reset_Interstitial"));
    PlayBattle();

    for (const char* garbage : {"<html>", "[1]", "null", "7"}) {
        std::map<std::string, std::string> values;
        // Every remote document the game ships gets the same garbage, so each reader has to refuse
        // it and fall back, not only the one for waves.
        for (const std::string& key : GameData().List("remote", ".json")) values[key] = garbage;
        support::ServeRemoteConfig(values);
        Restart();
        EXPECT_EQ(FirstWaves(), local) << garbage;
    }
    PlayBattle();
}

TEST_F(RemoteConfigTest, ADamagedServedFileIsToldInPlainWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\"a\": ", "backend/remote_config.json is damaged and not used: line 2 does not read as JSON"},
        {"[1]", "backend/remote_config.json is damaged and not used: it must be an object of keys with texts"},
        {"{\"a\": 7}", "backend/remote_config.json is damaged and not used: it must be an object of keys with texts"},
    };
    for (const auto& [text, words] : cases) {
        Relaunch();
        Platform().files->Write("backend/remote_config.json", std::string(text) + "\n");
        StartGame();
        EXPECT_TRUE(log.Contains(words)) << text;
        // The JSON library's own exception text must not reach the log.
        EXPECT_FALSE(log.Contains("json.exception")) << text;
    }
}

} // namespace
} // namespace game
