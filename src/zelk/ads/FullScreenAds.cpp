/*
 * Runs a full-screen ad from spawning to closing. Spawn instantiates a prototype under the scene
 * root and hands over the data and callbacks through Init, which has to come before ShowCreative
 * because that reads them. ShowCreative puts up the image or video and awaits the countdown that
 * both views share. A click is reported to the service and then passed to the in-house controller,
 * which is also told when the view closes.
 */
#include "zelk/ads/FullScreenAds.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneTree.h"
#include "engine/time/Time.h"
#include "platform/Files.h"
#include "zelk/ads/AdInhouseController.h"
#include "zelk/ads/ZelkAds.h"

namespace zelk {

void FullScreenAds::Describe(engine::Fields& fields) {
    fields.Required(NAMED(adsImage, closeBtn, countDownText, countDownCircle));
    fields.Within(0, engine::LONGEST_SECONDS).Optional(NAMED(waitTime));
    fields.Action("OnClickAds", &FullScreenAds::OnClickAds);
    fields.Action("OnClickClose", &FullScreenAds::OnClickClose);
}

engine::Routine FullScreenAds::CountDown() {
    closeBtn->SetActive(false);
    countDownCircle->SetActive(true);
    // One pass a second. With waitTime 5 the passes run from 0 to 4, the text gets Shown(5) down
    // to Shown(1), and the circle goes from 1 to 0.2. A waitTime of 2.5 takes three passes, thus
    // three seconds. At 0 the loop is skipped, so the division by waitTime is never reached.
    for (float eslapseTime = 0; eslapseTime < waitTime; ++eslapseTime) {
        countDownText->SetText(fmt::format("{}", Shown(waitTime - eslapseTime)));
        countDownCircle->fillAmount = 1 - eslapseTime / waitTime;
        co_await engine::WaitRealtime(1);
    }
    countDownCircle->SetActive(false);
    closeBtn->SetActive(true);
}

void FullScreenAds::OnClickAds() {
    if (!adsData) return;
    ZelkAds::ActionAds(AdsAction::Click, adsData->type, adsData->id);
    AdInhouseController::OnClickAd(*adsData);
}

void FullScreenAds::OnClickClose() {
    if (adsData) AdInhouseController::OnCLoseAd(*adsData);
    GetNode().Destroy();
    if (onClose) onClose();
}

ZelkInterstitialAds& ZelkInterstitialAds::Spawn(const ZelkInterstitialAds& prototype, ZelkAdsData data,
                                                AdCallback onClose) {
    ZelkInterstitialAds& view = engine::Instantiate(prototype, engine::Scenes().SceneRoot());
    view.Init(std::move(data), std::move(onClose));
    return view;
}

void ZelkInterstitialAds::Init(ZelkAdsData data, AdCallback onAdClosed) {
    adsData = std::move(data);
    onClose = std::move(onAdClosed);
}

engine::Routine ZelkInterstitialAds::ShowCreative() {
    if (adsData) {
        adsImage->sprite = adsData->LoadImage();
        // An empty sprite hides the image, but the countdown still runs, since it is what brings
        // up the close button.
        adsImage->SetActive(bool(adsImage->sprite));
    }
    co_await CountDown();
}

ZelkVideoAds& ZelkVideoAds::Spawn(const ZelkVideoAds& prototype, ZelkAdsData data, AdCallback onUserEarnedReward,
                                  AdCallback onClose) {
    ZelkVideoAds& view = engine::Instantiate(prototype, engine::Scenes().SceneRoot());
    view.Init(std::move(data), std::move(onUserEarnedReward), std::move(onClose));
    return view;
}

void ZelkVideoAds::Describe(engine::Fields& fields) {
    FullScreenAds::Describe(fields);
    fields.Required(NAMED(installBtn));
    fields.Within(0, engine::LAYOUT_REACH).Optional(NAMED(width, height));
}

void ZelkVideoAds::Init(ZelkAdsData data, AdCallback onReward, AdCallback onAdClosed) {
    adsData = std::move(data);
    onUserEarnedReward = std::move(onReward);
    onClose = std::move(onAdClosed);
}

engine::Routine ZelkVideoAds::ShowCreative() {
    // Without data or a readable file videoPlayer stays null and Play is not started, while the
    // countdown and the reward go ahead.
    if (auto bytes = adsData ? engine::Platform().files->Read(adsData->GetAdsPath()) : std::nullopt) {
        videoPlayer = engine::Platform().video->Open(std::move(*bytes), width, height);
    }
    // Play loops without end, so it runs as a routine of its own; awaiting it here would keep the
    // countdown from starting.
    if (videoPlayer) StartRoutine(Play());
    co_await CountDown();
    installBtn->SetActive(true);
    if (onUserEarnedReward) onUserEarnedReward();
}

engine::Routine ZelkVideoAds::Play() {
    adsImage->sprite = engine::Sprite(videoPlayer->Picture());
    const double start = engine::Time().unscaledNow;
    while (true) {
        // The position is the unscaled time since Play began: started at 100.0, a frame at 102.5
        // asks for 2.5. The sprite is updated only when AdvanceTo returns true.
        if (videoPlayer->AdvanceTo(engine::Time().unscaledNow - start)) adsImage->sprite.Update(videoPlayer->Picture());
        co_await engine::NextFrame();
    }
}

} // namespace zelk
