/*
 * Passes the revenue of one ad impression on to the hosted analytics, the attribution service and
 * the Zelk queue. The MAX tracker checks the pointer once and then calls the other three in turn,
 * which take a reference and rely on that check. Each maps the same impression to the field names
 * of its own sink, and nothing is kept between calls.
 */
#include "game/analytics/ImpressionTracking.h"

#include "engine/AppLocal.h"
#include "platform/Attribution.h"
#include "platform/HostedBackend.h"
#include "zelk/core/analytics/ZelkAnalytics.h"

namespace game {

using platform::AdImpression;

namespace {
// Spelled as the sinks know them.
constexpr const char* AD_PLATFORM = "AppLovin";
constexpr const char* REVENUE_SOURCE = "applovin_max_sdk";
// Sent as a label beside the revenue, which goes out unconverted. The Zelk report carries no
// currency.
constexpr const char* CURRENCY = "USD";
} // namespace

void MAXImpressionTracking::LogImpression(const AdImpression* impression, const ImpressionGetters& getters) {
    if (!impression) return;
    FirebaseImpressionTracking::LogImpression(*impression);
    AdjustImpressionTracking::LogImpression(*impression);
    ZelkImpressionTracking::LogImpression(*impression, getters);
}

void FirebaseImpressionTracking::LogImpression(const AdImpression& impression) {
    engine::Platform().backend->LogEvent("ad_impression", {{"ad_platform", AD_PLATFORM},
                                                           {"ad_source", impression.networkName},
                                                           {"ad_unit_name", impression.adUnitId},
                                                           {"ad_format", impression.adFormat},
                                                           {"value", impression.revenue},
                                                           {"currency", CURRENCY}});
}

void AdjustImpressionTracking::LogImpression(const AdImpression& impression) {
    platform::AdRevenue record{.source = REVENUE_SOURCE,
                               .revenue = impression.revenue,
                               .currency = CURRENCY,
                               .network = impression.networkName,
                               .unit = impression.adUnitId};
    // Set only when there is one, so that an impression without a placement leaves the field at
    // its default instead of sending "".
    if (!impression.placement.empty()) record.placement = impression.placement;
    engine::Platform().attribution->TrackAdRevenue(record);
}

void ZelkImpressionTracking::LogImpression(const AdImpression& impression, const ImpressionGetters& getters) {
    // The level is the one getter that is called unchecked below, and calling an empty
    // std::function throws.
    if (!getters.targetLevel) return;
    const auto ask = [](const ImpressionGetters::Getter& getter) { return getter ? getter() : ""; };
    // The user type goes before the subgroup here, while ImpressionGetters declares them the other
    // way round. All are strings, so the compiler would not notice a swap.
    zelk::ZelkAnalytics::AdImpressionLog(getters.targetLevel(), AD_PLATFORM, impression.networkName,
                                         impression.adFormat, impression.revenue, ask(getters.group),
                                         ask(getters.userType), ask(getters.subGroup));
}

} // namespace game
