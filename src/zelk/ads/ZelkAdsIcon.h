/// A small creative that appears in its scene after a delay, and leads to the store.
#pragma once

#include "engine/graphics/Image.h"
#include "zelk/ads/ZelkAdsStore.h"

namespace zelk {

class ZelkAdsIcon : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Boot() override;
    void OnClickAds();

private:
    void ShowAfterDelay();
    void Open(const ZelkAdsData& data);

    std::optional<ZelkAdsData> adsData;
    engine::Handle<engine::Image> adsImage;
    engine::Handle<engine::Node> iconBackground;
    int delay = 10; ///< Seconds of real time.
};

} // namespace zelk
