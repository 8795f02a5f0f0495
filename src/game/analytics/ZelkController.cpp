/*
 * Turns game events into reports for the Zelk queue, the attribution service and the hosted
 * analytics. Level, resource and ad reports add the player's current level or segment and go
 * straight to ZelkAnalytics. Milestones take another path: the battle is matched, a stored flag
 * may stop a repeat, and the token is looked up in the settings and sent to attribution. Describe
 * checks those tokens while the fields are bound, so that the later lookup can count on them.
 */
#include "game/analytics/ZelkController.h"

#include "engine/assets/DataFolder.h"
#include "game/ads/MaxAdsController.h"
#include "game/analytics/ImpressionTracking.h"
#include "game/core/DataController.h"
#include "game/items/Resource.h"
#include "platform/Attribution.h"
#include "platform/HostedBackend.h"
#include "zelk/ZelkCore.h"

namespace game {

using zelk::ZelkAnalytics;

namespace {
/// Each has its token in attribution/milestoneTokens of the settings.
constexpr std::array MILESTONES{"Start_Level_0_0", "Win_Level_0_1",  "Start_Level_0_6",
                                "Start_Level_1_5", "Rewarded_Ads_5", "Rewarded_Ads_10"};
} // namespace

std::string LevelName(int group, int level) {
    return fmt::format("{}_{}", group, level);
}

void ZelkController::Describe(Fields& fields) {
    SingletonPersistent::Describe(fields);
    // The tokens are checked only when binding; other passes over the fields have nothing to do
    // here.
    if (!fields.IsBinding()) return;
    const Data& tokens = Setting("attribution/milestoneTokens");
    for (const char* milestone : MILESTONES) {
        const Data* token = tokens.Find(milestone);
        // Must not return, because the pointer is used on the next line.
        if (!token) tokens.Fail(fmt::format("no token for the milestone {}", milestone));
        token->Text();
    }
}

void ZelkController::Init() {
    zelk::ZelkCore::Instance().GetConfig([](const zelk::ConfigResponse&) {
        // Runs when the configuration arrives, so DATA and MAX_ADS have to exist by then, not when
        // Init is called. All the setters come before the core's own Init at the end.
        zelk::ZelkCore& core = zelk::ZelkCore::Instance();
        core.SetEnvironment(DATA->IsTestUser() ? zelk::Environment::Development : zelk::Environment::Production);
        // A function is handed over instead of an id, because the attribution service gives the id
        // through a callback.
        core.SetFunctionGetAdjustId(
            [](zelk::ZelkCore::TextCallback onId) { Platform().attribution->GetAdvertisingId(std::move(onId)); });
        core.SetAdjustInfo({Setting("attribution/appToken").Text(), Setting("attribution/environment").Text(),
                            Platform().attribution->Version()});
        // The ad unit ids come from MAX_ADS, so the SDK is told of the same units that the game
        // loads.
        core.SetMAXInfo({Setting("mediation/sdkKey").Text(),
                         Platform().adMediation->Version(),
                         {{MAX_ADS->rewardAdUnitId, zelk::MAXAdFormat::Rewarded},
                          {MAX_ADS->interstitalAdUnitId, zelk::MAXAdFormat::Interstitial}}});
        core.SetFacebookInfo({Setting("social/appId").Text(), ""}, Setting("social/sdkVersion").Text());
        core.Init();
    });
}

std::string ZelkController::CurrentLevel() const {
    return LevelName(DATA->CurrentTimeline(), DATA->CurrentAge());
}

void ZelkController::LevelLog(int timeline, int battleId, LevelTrackingStatus status) {
    ZelkAnalytics::LevelLog(LevelName(timeline, battleId), status, "", UseType(), "");
}

void ZelkController::DungeonLevelLog(int dungeonId, int chapter, LevelTrackingStatus status) {
    // Carries two levels: the dungeon's own, such as "2_3" for chapter 3 of dungeon 2, and the
    // player's place in the main game.
    ZelkAnalytics::LevelLogForMiniGame("Dungeon", LevelName(dungeonId, chapter), status, "", UseType(), "",
                                       CurrentLevel());
}

void ZelkController::LogResourcesEarned(ResourceType type, std::int64_t amount, const std::string& sourceDetail) {
    // Earning and spending differ only in the flow type. The amount is passed on with the sign the
    // caller gave it.
    ZelkAnalytics::ResourceLog(CurrentLevel(), zelk::FlowType::earn, NameOf(type), "", sourceDetail, amount, "",
                               UseType(), "");
}

void ZelkController::LogResourcesSpent(ResourceType type, std::int64_t amount, const std::string& sourceDetail) {
    ZelkAnalytics::ResourceLog(CurrentLevel(), zelk::FlowType::spend, NameOf(type), "", sourceDetail, amount, "",
                               UseType(), "");
}

void ZelkController::AdsLogReward(zelk::AdActionType action, const std::string& where) {
    ZelkAnalytics::AdsLog(CurrentLevel(), zelk::AdType::videoReward, where, "", UseType(), action, "");
}

void ZelkController::AdsLogInterstitial(zelk::AdActionType action, const std::string& where) {
    ZelkAnalytics::AdsLog(CurrentLevel(), zelk::AdType::interstitial, where, "", UseType(), action, "");
}

void ZelkController::AdImpressionLog(const platform::AdImpression* impression) {
    // The getters may hold `this`, since they are asked before LogImpression returns. Group and
    // subgroup are left out and so reported as "". A null impression is dropped there.
    MAXImpressionTracking::LogImpression(
        impression, {.targetLevel = [this] { return CurrentLevel(); }, .userType = [this] { return UseType(); }});
}

void ZelkController::SetProperty(const std::string& name, const std::string& value) {
    Platform().backend->SetUserProperty(name, value);
}

void ZelkController::AdjustLog(const std::string& token) {
    Platform().attribution->TrackEvent(token);
}

void ZelkController::AdjustLogStartLevel_0_0(int timeline, int battleId) {
    // Battles other than the named one fall through, so a caller need not check which battle it
    // reports.
    if (timeline == 0 && battleId == 0) LogMilestoneOnce("Start_Level_0_0");
}

void ZelkController::AdjustLogWinLevel_0_1(int timeline, int battleId) {
    if (timeline == 0 && battleId == 1) LogMilestoneOnce("Win_Level_0_1");
}

void ZelkController::AdjustLogStartLevel_0_6(int timeline, int battleId) {
    if (timeline == 0 && battleId == 6) LogMilestoneOnce("Start_Level_0_6");
}

void ZelkController::AdjustLogStartLevel_1_5(int timeline, int battleId) {
    if (timeline == 1 && battleId == 5) LogMilestoneOnce("Start_Level_1_5");
}

void ZelkController::AdjustLogNumberRewardedAdsShowed(int count) {
    // No flag is stored for these two: calling again with 5 sends "Rewarded_Ads_5" again. A count
    // that jumps from 4 to 6 sends nothing.
    if (count == 5 || count == 10) LogMilestone(fmt::format("Rewarded_Ads_{}", count));
}

void ZelkController::LogMilestone(const std::string& milestone) {
    // A name outside MILESTONES has not had its token checked by Describe.
    assert(std::ranges::find(MILESTONES, milestone) != MILESTONES.end());
    AdjustLog(Setting("attribution/milestoneTokens/" + milestone).Text());
}

void ZelkController::LogMilestoneOnce(const std::string& milestone) {
    // The milestone's name is also the key of the stored flag, so renaming one makes it count as
    // unsent. For timeline 0 and battle 6 the key is "Start_Level_0_6", and the token is read from
    // the entry of that name.
    const Pref<bool> sent(milestone);
    if (sent.Get()) return;
    sent.Set(true);
    LogMilestone(milestone);
}

} // namespace game
