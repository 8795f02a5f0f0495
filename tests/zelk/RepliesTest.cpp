/*
 * Answers the client's requests with bodies that are cut short, random, deeply nested or of the
 * wrong type, and checks that its state stays as it was. A table pairs each service path with its
 * bodies, a call that makes the client ask and a check to run afterwards. A single loop works
 * through the table on one running app, so damage done by one body can also show up in the checks
 * that follow.
 */
#include "ZelkTest.h"
#include "engine/assets/DataFolder.h"
#include "platform/Files.h"
#include "zelk/ads/AdInhouseController.h"

#include <random>

namespace zelk {
namespace {

const std::string ADS_CONFIG = "/api/ads/config", LOAD = "/api/ads/load";

/// Every cut of `whole` but the empty one, a few seeded random ones, and `others`.
std::vector<std::string> Unfit(const std::string& whole, std::vector<std::string> others) {
    // Stops one byte short of the whole, which would be a fitting reply.
    for (std::size_t length = 1; length < whole.size(); ++length) others.push_back(whole.substr(0, length));
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (const std::size_t length : {1, 9, 300, 70'000}) {
        std::string bytes(length, '\0');
        for (char& byte : bytes) byte = static_cast<char>(random());
        others.push_back(bytes);
    }
    // Well-formed JSON, but nested 100,000 deep, which could exhaust the stack of a parser that
    // calls itself for each level.
    others.push_back(std::string(100'000, '[') + std::string(100'000, ']'));
    return others;
}

class RepliesTest : public ZelkTest {
protected:
    // For each body the loop calls ask, lets the app settle and then expects intact to hold.
    struct Reply {
        std::string path;
        std::vector<std::string> bodies;
        std::function<void()> ask;
        std::function<bool()> intact;
        bool read = true; ///< An unread body is no failure, and logs nothing.
    };

    void LaunchScene() {
        Answer("/image", {.body = "picture"});
        // Each load is answered with a creative of type 2, whatever was asked for. That fills the
        // banner and leaves the icon empty, as the checks on LOAD need it.
        Answer(LOAD, {.body = Campaign(R"("type": 2)")});
        Launch("{logRuntime: true}");
        engine::GameData().Provide("scenes/Ads.yaml", "children: [use: zelk/ad_inhouse]");
        engine::Scenes().LoadNow("Ads");
        Settle();
    }

    // The type comes as raw JSON text, so that a caller can pass a string, a fraction or a number
    // out of range.
    std::string Campaign(const std::string& type) const {
        return fmt::format(
            R"({{"id": "c", "ads": [{{{}, "name": "a", "url": "{}/image", "installLink": "https://a"}}]}})", type,
            server.Url());
    }

    static AdInhouseController& Ads() { return *AdInhouseController::Instance(); }
};

TEST_F(RepliesTest, AReplyThatDoesNotFitIsLoggedAndChangesNothing) {
    LaunchScene();
    ASSERT_TRUE(Ads().GetAdsData(ZelkAdsType::Banner));
    const std::size_t images = Count("/image");
    const std::string store = engine::Prefs().GetString("zelk_ads_inhouse");
    std::optional<ConfigResponse> config;
    // An unfit configuration still reaches the callback, with every field at its default. No call
    // at all would fail this check too.
    const auto defaultConfig = [&] {
        return config && config->environment == Environment::Production && config->data.empty() &&
               config->eventTypes.empty() && config->domains.empty();
    };

    // Some numbers are chosen to look right once cut to 32 bits: 4294967297 is 2^32 + 1 and
    // -4294967295 is 1 - 2^32, and both would wrap to the valid type 1. LOGIN comes last because
    // it leaves the client logged out, and events are not sent without a login.
    const Reply replies[] = {
        {CONFIG,
         Unfit(R"({"environment": 1, "data": "d", "eventTypes": {"level_log": 0}})",
               {"[]", "\"text\"", R"({"environment": "Staging"})", R"({"environment": [1]})",
                R"({"environment": 4294967297})", R"({"environment": 1e10})", R"({"environment": 1.5})",
                R"({"data": 5})", R"({"eventTypes": []})", R"({"eventTypes": {"level_log": "0"}})",
                R"({"eventTypes": {"level_log": 1e300}})", R"({"domains": {"game": 1}})"}),
         [&] {
             // Cleared first, so that the answer to an earlier body can't satisfy the check.
             config.reset();
             Core().GetConfig([&](const ConfigResponse& received) { config = received; });
         },
         [&] { return defaultConfig() && Core().EventTypes() == ZelkAnalytics::InitEventType(); }},
        {ADS_CONFIG,
         Unfit(R"({"fileLimitCount": 1, "enableFirstRequestAds": false})",
               {R"({"fileLimitCount": "1"})", R"({"fileLimitCount": 4294967296})", R"({"fileLimitCount": -1e10})",
                R"({"enableFirstRequestAds": 0})"}),
         [&] { Ads().GetConfig(); }, [&] { return services.files->Exists("adinhouse/a"); }},
        {LOAD,
         Unfit(Campaign(R"("type": 1)"),
               {R"({"id": 1})", R"({"ads": {}})", R"({"ads": [1]})", Campaign(R"("type": "1")"),
                Campaign(R"("type": 4294967297)"), Campaign(R"("type": -4294967295)"), Campaign(R"("type": 1e10)"),
                Campaign(R"("type": 1.5)"), R"({"id": "c", "ads": [{"type": 1, "name": 5}]})"}),
         [&] { Ads().LoadIconAd(); },
         [&] { return !Ads().GetAdsData(ZelkAdsType::Icon) && Count("/image") == images; }},
        {BATCH, Unfit(ToMessagePack(EventBatch{{"a"}}), {}), [&] { ZelkAnalytics::LogEvent("funnel_log"); },
         [&] { return Batches().back().size() == 1; }, false}, // Nothing was put back.
        {LOGIN,
         Unfit(ToMessagePack(LoginResponse{"token", 1'000'000, "user", 99, 99, 99, true, true, true}),
               {"\x91\x05", "\x92\xa1t\xa1x", "\x94\xa1t\x01\xa1u\xc3",
                "\x94\xa1t\x01\xa1u\xcf\xff\xff\xff\xff\xff\xff\xff\xff", "\xdd\xff\xff\xff\xff",
                R"({"accessToken": "t"})"}),
         [&] { Core().Init(); },
         [&] { return !Core().IsLoggedIn() && Core().UserId().empty() && Constants::LogBatchSize() == 10; }},
    };

    for (const Reply& reply : replies) {
        for (const std::string& body : reply.bodies) {
            Answer(reply.path, {.body = body});
            const std::size_t errors = log.Errors().size();
            reply.ask();
            Settle();
            EXPECT_TRUE(reply.intact()) << reply.path << " " << body.substr(0, 80);
            // Exactly one error for each body that is read: silence would hide the failure, and a
            // second line would mean it was handled twice.
            EXPECT_EQ(log.Errors().size(), errors + (reply.read ? 1 : 0)) << reply.path << " " << body.substr(0, 80);
        }
    }
    // Over all the bodies neither the stored ads nor the active domain may have moved.
    EXPECT_EQ(engine::Prefs().GetString("zelk_ads_inhouse"), store);
    EXPECT_EQ(DomainHelper::Active().domainSSO, server.Url());
}

} // namespace
} // namespace zelk
