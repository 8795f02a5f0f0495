/*
 * Turns each call to the ad service into a request on the core and adapts the reply for the
 * caller. The reading calls share Get, while ActionAds posts a record. Failure is settled per
 * call: GetConfig and GetAdSource answer with a fallback, and the other two pass the error to the
 * caller's handler.
 */
#include "zelk/ads/ZelkAds.h"

#include "zelk/core/ZelkCoreBase.h"

#include <fmt/core.h>

#include <charconv>

namespace zelk {
namespace {

std::string Url(std::string_view api) {
    return DomainHelper::FormatUrl(DomainHelper::Active().domainAds, api);
}

template <class T>
void Get(std::string_view api, SuccessCallback<T> onSuccess, ErrorCallback onError) {
    if (ZelkCoreBase* core = ZelkCoreBase::GetInstance()) {
        core->SendRequest<T>({Url(api), "GET"}, std::move(onSuccess), std::move(onError), true);
    }
}

// Gives InHouse only when the whole text is that enumerator's number: "0" passes, while "1" and
// "0x" give OutHouse. The error test matters because `number` starts at 0, so a text such as "abc"
// would otherwise count as InHouse.
AdSourceType ParseSource(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    const bool inHouse = error == std::errc() && end == text.end() && number == static_cast<int>(AdSourceType::InHouse);
    return inHouse ? AdSourceType::InHouse : AdSourceType::OutHouse;
}

} // namespace

void ZelkAds::GetConfig(std::function<void(const AdsConfig&)> callback) {
    // The transport turns an exception of the first handler into a call of the second.
    Get<AdsConfig>(
        "/api/ads/config",
        [callback](const std::optional<AdsConfig>& config) { callback(config.value_or(AdsConfig{})); },
        [callback](std::int64_t, const std::string&) { callback({}); });
}

void ZelkAds::LoadAds(ZelkAdsType type, std::function<void(const Campaign&)> onComplete, ErrorCallback onError) {
    // The type travels as its number, so Banner asks for `/api/ads/load?type=2`. A reply without a
    // campaign reaches onComplete as one with no ads.
    Get<Campaign>(
        fmt::format("/api/ads/load?type={}", static_cast<int>(type)),
        [onComplete](const std::optional<Campaign>& campaign) { onComplete(campaign.value_or(Campaign{})); },
        std::move(onError));
}

void ZelkAds::ActionAds(AdsAction act, ZelkAdsType type, const std::string& campId, std::function<void()> onComplete,
                        ErrorCallback onError) {
    ZelkCoreBase* core = ZelkCoreBase::GetInstance();
    if (!core) return;
    // The reply's text is ignored. onComplete is empty by default, and calling an empty
    // std::function would throw.
    const auto onReply = [onComplete](const std::optional<std::string>&) {
        if (onComplete) onComplete();
    };
    core->SendRequest<std::string>(core->Post(Url("/api/ads/interact"), ActionAdsData(campId, act, type)), onReply,
                                   std::move(onError), true);
}

void ZelkAds::GetAdSource(ZelkAdsType type, std::function<void(AdSourceType)> onComplete) {
    // The reply is trimmed because ParseSource rejects white space around the number; "0\n" thus
    // still means InHouse.
    Get<std::string>(
        fmt::format("/api/ads/getAdSource?type={}", static_cast<int>(type)),
        [onComplete](const std::optional<std::string>& text) { onComplete(ParseSource(Trim(*text))); },
        [onComplete](std::int64_t, const std::string&) { onComplete(AdSourceType::OutHouse); });
}

} // namespace zelk
