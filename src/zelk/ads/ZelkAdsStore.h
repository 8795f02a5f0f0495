/// The current creative of each ad slot.
#pragma once

#include "engine/graphics/Sprite.h"
#include "zelk/ads/AdsModels.h"

#include <array>
#include <optional>

namespace zelk {

/// One creative in the cache.
struct ZelkAdsData {
    bool IsAdsAvaiable() const;
    const std::string& GetAdsPath() const { return filePath; }
    /// Empty when the file is missing or is not an image.
    engine::Sprite LoadImage() const;

    std::string id; ///< The campaign's.
    ZelkAdsType type{};
    std::string fileName;
    std::string urlRedirect;
    std::string filePath; ///< In the player's folder, as platform::Files takes it.
};

class ZelkAdsStore {
public:
    using Slot = std::optional<ZelkAdsData>;

    /// Whether the screen is at least as wide as it is high, and the two types that follow from that.
    static bool IsLandScape();
    static ZelkAdsType InterstitialType();
    static ZelkAdsType VideoType();

    /// The server chooses names and links, so they are checked before use. Logs what it refuses.
    static bool IsSafe(const AdsItem& item);
    static std::string PathOf(std::string_view folder, std::string_view fileName);

    /// Nothing unless the creative's file exists. Either full-screen type reads the slot of the current orientation,
    /// and so does either video type.
    Slot GetAdsData(ZelkAdsType type) const;
    Slot GetIconAd() const { return GetAdsData(ZelkAdsType::Icon); }
    Slot GetBannerAd() const { return GetAdsData(ZelkAdsType::Banner); }
    Slot GetSquareAd() const { return GetAdsData(ZelkAdsType::Square); }
    Slot GetInterstitialAd() const { return GetAdsData(InterstitialType()); }
    Slot GetVideoAd() const { return GetAdsData(VideoType()); }

    void ResetAds(ZelkAdsType type);
    /// Fills the slot of the item's own type.
    void UpdateAdsData(const Campaign& campaign, const AdsItem& item, std::string_view folder);

    std::string ToJson() const;
    /// Skips a slot whose file is not directly in `folder`, or whose link is unsafe. Throws on bad JSON.
    static ZelkAdsStore FromJson(std::string_view text, std::string_view folder);

private:
    std::array<Slot, 7> slots; ///< In the order of ZelkAdsType.
};

} // namespace zelk
