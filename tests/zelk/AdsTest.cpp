/*
 * Drives the in-house ads from download to display against a loopback server, with a real FFmpeg
 * decoder and a scene that also holds a fake second ad source. The fixture answers a load request
 * with one creative whose name and address follow from the requested type, and tests replace
 * single answers where they need others. LaunchScene has to run before Ads() or Find() is used, as
 * both depend on the scene it loads. Results are read from stored files, preferences, the log,
 * received requests and the pixel in the middle of the screen.
 */
#include "TestVideo.h"
#include "ZelkTest.h"
#include "desktop/FfmpegVideo.h"
#include "engine/Types.h"
#include "engine/assets/DataFolder.h"
#include "platform/Files.h"
#include "zelk/ads/ZelkAdManager.h"

namespace zelk {
namespace {

using enum ZelkAdsType;

const std::string ADS_CONFIG = "/api/ads/config", LOAD = "/api/ads/load", INTERACT = "/api/ads/interact",
                  SOURCE = "/api/ads/getAdSource";
const std::string STORE_LINK = "market://details?id=other";

/// A screen that can be turned, and that draws nothing.
struct TurningDisplay final : platform::Display {
    platform::PixelRect SafeArea() const override { return area; }
    std::unique_ptr<platform::Texture> CreateTexture(const platform::Bitmap&) override { return nullptr; }
    void BeginFrame(std::uint32_t) override {}
    void SetClip(std::optional<platform::PixelRect>) override {}
    void DrawTriangles(const platform::Texture*, std::span<const platform::Vertex>, std::span<const int>,
                       platform::Blend) override {}
    void EndFrame() override {}
    void SetVerticalSync(bool) override {}
    void SetTargetFrameRate(int) override {}
    void SetKeepAwake(bool) override {}

    // Portrait to begin with. A test swaps width and height to turn the screen.
    platform::PixelRect area{0, 0, 1080, 1920};
};

// An ad source beside the in-house one, ready only when a test says so. Showing an ad just counts
// it and drops the callbacks, so a completion seen by a test can't have come from here.
struct OtherSource final : engine::Component, IAdsInterface {
    bool IsVideoRewardAdsReady() const override { return ready; }
    bool IsInterstitialAdsReady() const override { return ready; }
    void LoadRewardedVideo() override {}
    void LoadInterstitial() override {}
    void ShowVideoAds(AdCallback, AdCallback) override { ++shown; }
    void ShowInterstitial(AdCallback) override { ++shown; }

    bool ready = false;
    int shown = 0;
};

struct AppAdManager final : ZelkAdManager {};

class AdsTest : public ZelkTest {
protected:
    AdsTest() {
        services.video = &video;
        // The picture served as "/image" is a frame cleared to green, so an image ad on screen
        // makes Middle() answer "green". The video is red first and then blue, which also tells
        // how far it has played.
        frontEnd.display.BeginFrame(0x00ff00);
        frontEnd.display.SavePng(profile.path / "green.png");
        Answer("/image", {.body = *services.files->Read("green.png")});
        Answer("/video", {.body = RedThenBlueVideo(profile.path)});
        Answer(LOAD, [this](const Request& request) {
            const int type = std::stoi(request.query.at("type"));
            // Types below 6 get the picture and the others the video: type 4 is offered as
            // "creative4" from /image, type 6 as "creative6" from /video. The tests look for these
            // names on disk.
            return Offer(Item(type, fmt::format("creative{}", type), server.Url() + (type < 6 ? "/image" : "/video")));
        });
    }
    // The members of this class die before those of its base, yet the services may still point at
    // the video decoder and the turning display. Ending the app here lets it shut down while both
    // exist.
    ~AdsTest() override { app.reset(); }

    static std::string Item(int type, const std::string& name, const std::string& url,
                            const std::string& link = STORE_LINK) {
        return fmt::format(R"({{"type": {}, "name": "{}", "url": "{}", "installLink": "{}"}})", type, name, url, link);
    }
    static Response Offer(const std::string& items) { return {.body = R"({"id": "camp", "ads": [)" + items + "]}"}; }

    void LaunchScene(const std::string& settings = "{}") {
        Launch(settings);
        // The types and the scene text must be known before LoadNow, which builds the scene from
        // them.
        engine::Types().Add<AppAdManager, OtherSource>();
        engine::GameData().Provide("scenes/Ads.yaml", R"(
children:
  - use: zelk/ad_inhouse
  - {name: Screen, Canvas: {}, children: [use: zelk/icon]}
  - {name: Manager, AppAdManager: {adInhouseController: AdInhouse}, children: [{name: Other, OtherSource: {}}]}
)");
        engine::Scenes().LoadNow("Ads");
        Settle();
    }

    static AdInhouseController& Ads() { return *AdInhouseController::Instance(); }
    static engine::Node* Find(std::string_view path) { return engine::Scenes().SceneRoot().Find(path); }
    void Press(std::string_view path) {
        Tap(Find(path)->Position());
        Settle();
    }

    /// "red", "green" or "blue" where the middle of the screen is clearly that, else "none".
    std::string Middle() {
        app->Draw();
        const platform::Bitmap screen = frontEnd.display.Snapshot();
        // Four bytes to a pixel: half the rows are skipped, then half a row.
        const auto* pixel = &screen.pixels[4 * (screen.height / 2 * screen.width + screen.width / 2)];
        // A channel above 220 with a sum below 300 leaves less than 80 for the other two together.
        // White, grey and blends therefore give "none", while the slight colour errors of a
        // compressed video still pass.
        const int sum = pixel[0] + pixel[1] + pixel[2];
        for (int channel = 0; channel < 3; ++channel)
            if (pixel[channel] > 220 && sum < 300) return std::array{"red", "green", "blue"}[channel];
        return "none";
    }

    desktop::FfmpegVideo video;
    TurningDisplay turning;
};

TEST_F(AdsTest, CreativesAreDownloadedAfterLoginKeptAcrossRunsAndPruned) {
    LaunchScene("{autoInit: false}");
    EXPECT_THAT(server.Requests(), IsEmpty());
    Core().Init();
    Settle();
    EXPECT_THAT(services.files->List("adinhouse"),
                UnorderedElementsAre("adinhouse/creative1", "adinhouse/creative4", "adinhouse/creative6"));
    EXPECT_THAT(engine::Prefs().GetString("zelk_ads_inhouse"),
                StartsWith(R"({"icon":{"id":"camp","type":1,"fileName":"creative1","urlRedirect":")" + STORE_LINK +
                           R"(","filePath":"adinhouse/creative1"},"banner":null,)"));

    // Three files are on disk, so a limit of 4 keeps them, and the stored slots make new load
    // requests needless: the count stays at the 3 of the first run. Further down a limit of 3
    // empties the folder, so reaching the limit is enough to prune.
    Answer(ADS_CONFIG, {.body = R"({"fileLimitCount": 4})"});
    LaunchScene();
    EXPECT_TRUE(Ads().IsVideoRewardAdsReady());
    EXPECT_EQ(Count(LOAD), 3u);
    // Asking for a new video empties the slot at once and fills it when the answer is in. "/video"
    // stays at one request because a creative of the same name is already on disk.
    Ads().LoadRewardedVideo();
    EXPECT_FALSE(Ads().IsVideoRewardAdsReady());
    Settle();
    EXPECT_TRUE(Ads().IsVideoRewardAdsReady());
    EXPECT_EQ(Count("/video"), 1u);

    Answer(ADS_CONFIG, {.body = R"({"fileLimitCount": 3, "enableFirstRequestAds": false})"});
    LaunchScene();
    EXPECT_THAT(services.files->List("adinhouse"), IsEmpty());
    EXPECT_FALSE(Ads().IsVideoRewardAdsReady());

    // With the folder emptied and first requests turned off, showing the icon must fail and say so
    // through the event. The failure also sets off a load, which fills the slot again.
    std::string failure;
    AdInhouseController::OnAdLoadFailEvent().Connect([&](const std::exception& error) { failure = error.what(); });
    Ads().OnShowIconAd({});
    Settle();
    EXPECT_EQ(failure, "Load Ad Icon failed");
    EXPECT_TRUE(Ads().GetAdsData(Icon));
}

// Each item is unfit in one respect: its name, its address or its install link. It must leave the
// icon slot empty, write exactly one log line and never fetch the picture, even where only the
// link is bad. The name "a.1.part" matches a half-written file that does exist, so being on disk
// is not enough.
TEST_F(AdsTest, UnsafeNamesLinksAndHalfWrittenFilesNeverFillASlot) {
    const std::string image = server.Url() + "/image";
    services.files->Write("adinhouse/a.1.part", "half");
    Answer("/missing", {.status = 404, .body = "not found"});
    const std::string items[] = {Item(1, "../prefs.db", image),
                                 Item(1, "/tmp/a", image),
                                 Item(1, "a/b", image),
                                 Item(1, "..", image),
                                 Item(1, ".", image),
                                 Item(1, "", image),
                                 Item(1, "a\\u0000b", image),
                                 Item(1, "a.1.part", image),
                                 Item(1, "a", "file:///etc/passwd"),
                                 Item(1, "a", image, "file:///bin/sh"),
                                 Item(1, "a", server.Url() + "/missing")};
    // An empty answer keeps the launch itself from filling the slots, so that a filled one could
    // only come from the item being tried.
    Answer(LOAD, Response{});
    LaunchScene();
    for (const std::string& item : items) {
        Answer(LOAD, Offer(item));
        const std::size_t lines = log.Lines().size();
        Ads().LoadIconAd();
        Settle();
        EXPECT_FALSE(Ads().GetAdsData(Icon)) << item;
        EXPECT_EQ(log.Lines().size(), lines + 1) << item;
    }
    EXPECT_EQ(Count("/image"), 0u);

    Answer(LOAD, Response{});
    services.files->Write("adinhouse/a", "whole");
    // Slots restored from the preferences are held to the same rules. The icon's file exists but
    // lies outside the ad folder, and the banner differs from the accepted square only in its
    // link, so the link alone is what rules it out.
    engine::Prefs().SetString("zelk_ads_inhouse", R"({
        "icon": {"fileName": "green.png", "filePath": "green.png", "urlRedirect": "https://a"},
        "banner": {"fileName": "a", "filePath": "adinhouse/a", "urlRedirect": "file:///bin/sh"},
        "square": {"fileName": "a", "filePath": "adinhouse/a", "urlRedirect": "https://a"}})");
    LaunchScene();
    EXPECT_FALSE(Ads().GetAdsData(Icon));
    EXPECT_FALSE(Ads().GetAdsData(Banner));
    EXPECT_TRUE(Ads().GetAdsData(Square));
}

TEST_F(AdsTest, TurningTheScreenSwitchesSlots) {
    services.display = &turning;
    LaunchScene();
    turning.area = {0, 0, 1920, 1080};
    // The shape of the screen picks the slot, not the portrait or landscape type passed in. The
    // launch filled the portrait slot only, so after the turn even a question for the portrait
    // video finds nothing until a landscape one is loaded. Turned back, a question for landscape
    // gives the portrait ad.
    EXPECT_FALSE(Ads().GetAdsData(VideoAdPortrait));
    Ads().LoadRewardedVideo();
    Settle();
    EXPECT_EQ(Ads().GetAdsData(VideoAdPortrait).value().type, VideoAdLandscape);
    turning.area = {0, 0, 1080, 1920};
    EXPECT_EQ(Ads().GetAdsData(VideoAdLandscape).value().type, VideoAdPortrait);
}

TEST_F(AdsTest, TheIconAppearsAfterItsDelayAndLeadsToTheStore) {
    LaunchScene();
    // The two steps enclose a delay of ten seconds: nothing at 9.9, the icon at 10.1. Showing it
    // is reported as act 1 and pressing it as act 2.
    Play(9.9);
    EXPECT_EQ(Middle(), "none");
    Play(0.2);
    EXPECT_EQ(Middle(), "green");
    EXPECT_EQ(Last(INTERACT).body, R"({"campId":"camp","act":1,"type":1})");
    Press("IconBackground");
    EXPECT_EQ(Last(INTERACT).body, R"({"campId":"camp","act":2,"type":1})");
    EXPECT_TRUE(log.Contains(STORE_LINK));
}

TEST_F(AdsTest, TheImageCountsDownInRealTimeBeforeItCanBeClosed) {
    LaunchScene();
    // Stopping game time proves that the countdown follows real time.
    engine::Time().scale = 0;
    int closed = 0;
    Ads().ShowInterstitial([&] { ++closed; });
    // The 0.2 seconds put each check well inside a second instead of on its edge: "5" is read at
    // 0.2, "4" at 1.2 and "1" at 4.2. At 5.2 the close button can be pressed.
    Play(0.2);
    EXPECT_EQ(Middle(), "green");
    for (const char* shown : {"5", "4", "3", "2", "1"}) {
        EXPECT_EQ(Find("CountDownText")->GetComponent<engine::Text>()->GetText(), shown);
        EXPECT_FALSE(Find("CloseBtn")->IsActive());
        Play(1);
    }
    Press("InterstitialAd/AdsImage");
    EXPECT_EQ(Last(INTERACT).body, R"({"campId":"camp","act":2,"type":4})");
    Press("CloseBtn");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Find("InterstitialAd"), nullptr);
}

TEST_F(AdsTest, TheVideoPlaysAndPaysWhenItsCountdownEnds) {
    LaunchScene();
    std::vector<std::string> calls;
    const auto show = [&] {
        Ads().ShowVideoAds([&] { calls.push_back("reward"); }, [&] { calls.push_back("close"); });
    };
    show();
    // The steps add up to 0.9, 1.2, 14.9 and 15.2 seconds. The first two lie on either side of the
    // change from red to blue, the last two on either side of the fifteen seconds after which the
    // reward is due. Closing comes later and is called separately.
    Play(0.9);
    EXPECT_EQ(Middle(), "red");
    Play(0.3);
    EXPECT_EQ(Middle(), "blue");
    Play(13.7);
    EXPECT_THAT(calls, IsEmpty());
    Play(0.3);
    Press("InstallBtn");
    EXPECT_TRUE(log.Contains(STORE_LINK));
    Press("CloseBtn");
    EXPECT_THAT(calls, ElementsAre("reward", "close"));

    // A file that can't be decoded shows nothing, yet its countdown still runs and pays. This ad
    // is never closed, so only "reward" is added.
    services.files->Write("adinhouse/creative6", "not a video");
    show();
    Play(15.2);
    EXPECT_EQ(Middle(), "none");
    EXPECT_THAT(calls, ElementsAre("reward", "close", "reward"));
}

TEST_F(AdsTest, TheDecoderRefusesPlaylistsAndSurvivesDamage) {
    const std::string whole = RedThenBlueVideo(profile.path);
    // A playlist is text that sends FFmpeg on to other files, so it must be refused even when it
    // names a video.
    EXPECT_FALSE(video.Open("ffconcat version 1.0\nfile " + (profile.path / "video.mp4").string(), 64, 64));
    // At every 13th byte one copy has that byte inverted and another ends there, the first of
    // these being empty. Open may refuse the bytes or return a stream; there is nothing to expect
    // except that decoding comes back without a crash.
    for (std::size_t at = 0; at < whole.size(); at += 13) {
        std::string damaged = whole;
        damaged[at] = char(~damaged[at]);
        for (const std::string& bytes : {damaged, whole.substr(0, at)})
            if (const auto stream = video.Open(bytes, 51, 33)) stream->AdvanceTo(10);
    }
    const auto stream = video.Open(whole, 64, 64);
    ASSERT_TRUE(stream->AdvanceTo(0));
    EXPECT_EQ(stream->Picture().pixels[4 * 5], 0); // A black bar beside the narrow picture.
    EXPECT_GT(stream->Picture().pixels[4 * 32], 220);
}

TEST_F(AdsTest, TheServiceChoosesWhichSourceGoesFirst) {
    struct Case {
        Response answer;
        bool inHouseReady, otherReady;
        std::string outcome;
    };
    // Only "0" puts the in-house source first; "1", an unknown word and a failed request all put
    // the other one first. When the first choice isn't ready the second gets its turn. An outcome
    // is what was shown, followed by each warning after a comma, so a leading comma means that
    // nothing was shown.
    const Case cases[] = {
        {{.body = "0"}, true, true, "inHouse"},
        {{.body = "0"}, false, true, "other"},
        {{.body = "0"}, false, false, ""},
        {{.body = "1"}, true, true, "other"},
        {{.body = "what"}, true, true, "other"},
        {{.status = 500}, true, true, "other"},
        {{.body = "1"}, true, false, "inHouse, No Ads OutHouse"},
        {{.body = "1"}, false, false, ", No Ads OutHouse, No Ads Inhouse"},
    };
    for (const auto& [answer, inHouseReady, otherReady, expected] : cases) {
        LaunchScene("{logRuntime: true}");
        Answer(SOURCE, answer);
        // Taking the file away is enough to make the in-house source unready, without touching its
        // slot.
        if (!inHouseReady) services.files->Remove("adinhouse/creative4");
        OtherSource& other = *Find("Other")->GetComponent<OtherSource>();
        other.ready = otherReady;
        AppAdManager& manager = *Find("Manager")->GetComponent<AppAdManager>();
        EXPECT_EQ(manager.IsInterstitialReady(), inHouseReady || otherReady);

        // Captures from here on, so that warnings from the launch don't count.
        const desktop::LogCapture warnings;
        int completed = 0;
        manager.ShowInterstitial([&] { ++completed; }, {});
        Settle();
        std::string outcome = std::string(Find("InterstitialAd") ? "inHouse" : "") + (other.shown ? "other" : "");
        // One completion is expected although the in-house ad is still open and the other source
        // drops its callback. The call therefore doesn't wait for an ad to be closed.
        EXPECT_EQ(completed, outcome.empty() ? 0 : 1);
        for (const std::string& line : warnings.Lines())
            if (line.starts_with("No Ads")) outcome += ", " + line;
        EXPECT_EQ(outcome, expected);
        EXPECT_EQ(Last(SOURCE).target, SOURCE + "?type=4");
        EXPECT_TRUE(Ads().IsInterstitialAdsReady()); // Whatever was missing or shown has been loaded again.
    }
}

} // namespace
} // namespace zelk
