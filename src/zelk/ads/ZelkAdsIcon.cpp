/*
 * Keeps an icon ad hidden for a delay, then asks the in-house controller for a creative. The
 * controller hands it to Open, which stores the data and shows the image; a click reports the
 * campaign and then opens the link.
 */
#include "zelk/ads/ZelkAdsIcon.h"

#include "engine/assets/Fields.h"
#include "platform/Device.h"
#include "zelk/ads/AdInhouseController.h"
#include "zelk/ads/ZelkAds.h"

namespace zelk {

void ZelkAdsIcon::Describe(engine::Fields& fields) {
    fields.Required(NAMED(adsImage, iconBackground));
    fields.Within(0, engine::LONGEST_SECONDS).Optional(NAMED(delay));
    fields.Action("OnClickAds", &ZelkAdsIcon::OnClickAds);
}

void ZelkAdsIcon::Boot() {
    ShowAfterDelay();
}

void ZelkAdsIcon::ShowAfterDelay() {
    iconBackground->SetActive(false);
    AfterRealtime(static_cast<float>(delay), [this] {
        AdInhouseController* controller = AdInhouseController::Instance();
        if (!controller) return;
        // With no icon in the store this only requests a load. The icon then stays hidden, because
        // Open is bound in the first branch alone.
        if (controller->GetAdsData(ZelkAdsType::Icon))
            controller->OnShowIconAd(std::bind_front(&ZelkAdsIcon::Open, this));
        else
            controller->LoadIconAd();
    });
}

void ZelkAdsIcon::Open(const ZelkAdsData& data) {
    adsData = data;
    adsImage->sprite = data.LoadImage();
    iconBackground->SetActive(bool(adsImage->sprite));
}

void ZelkAdsIcon::OnClickAds() {
    // Open is what sets adsData, so an earlier click does nothing.
    if (!adsData) return;
    ZelkAds::ActionAds(AdsAction::Click, adsData->type, adsData->id);
    engine::Platform().device->OpenLink(adsData->urlRedirect);
}

} // namespace zelk
