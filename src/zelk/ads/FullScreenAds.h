/// The two views that cover the screen with a creative, and offer their close button after a countdown in real time.
#pragma once

#include "engine/graphics/Text.h"
#include "platform/Video.h"
#include "zelk/ads/IAdsInterface.h"
#include "zelk/ads/RadialImage.h"
#include "zelk/ads/ZelkAdsStore.h"

namespace zelk {

class FullScreenAds : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnClickAds();
    void OnClickClose();

protected:
    explicit FullScreenAds(float defaultWaitTime) : waitTime(defaultWaitTime) {}

    /// Ends with the close button showing.
    engine::Routine CountDown();
    /// What the countdown shows with that many seconds to go.
    virtual float Shown(float secondsLeft) const { return secondsLeft; }

    std::optional<ZelkAdsData> adsData;
    AdCallback onClose;
    engine::Handle<engine::Image> adsImage;

private:
    engine::Handle<engine::Node> closeBtn;
    engine::Handle<engine::Text> countDownText;
    engine::Handle<RadialImage> countDownCircle;
    float waitTime; ///< Seconds.
};

class ZelkInterstitialAds : public FullScreenAds {
public:
    static ZelkInterstitialAds& Spawn(const ZelkInterstitialAds& prototype, ZelkAdsData data, AdCallback onClose);

    ZelkInterstitialAds() : FullScreenAds(5) {}
    void Init(ZelkAdsData data, AdCallback onAdClosed);
    void Start() override { StartRoutine(ShowCreative()); }

private:
    engine::Routine ShowCreative();
    float Shown(float secondsLeft) const override { return std::floor(secondsLeft); }
};

/// Pays its reward when the countdown ends, whether or not anything played.
class ZelkVideoAds : public FullScreenAds {
public:
    static ZelkVideoAds& Spawn(const ZelkVideoAds& prototype, ZelkAdsData data, AdCallback onUserEarnedReward,
                               AdCallback onClose);

    ZelkVideoAds() : FullScreenAds(15) {}
    void Describe(engine::Fields& fields) override;
    void Init(ZelkAdsData data, AdCallback onReward, AdCallback onAdClosed);
    void Start() override { StartRoutine(ShowCreative()); }

private:
    engine::Routine ShowCreative();
    engine::Routine Play();

    std::unique_ptr<platform::VideoStream> videoPlayer;
    engine::Handle<engine::Node> installBtn;
    AdCallback onUserEarnedReward;
    int width = 1920; ///< Of the picture that the video is drawn into, in pixels.
    int height = 1080;
};

} // namespace zelk
