/*
 * Writes each tracked event and ad revenue as one JSON line, at once, and answers the request for
 * an advertising id with a digest after the shared latency.
 */
#include "standins/StandInAttribution.h"

#include "engine/AppLocal.h"
#include "platform/Device.h"
#include "standins/Answers.h"

#include <nlohmann/json.hpp>

namespace standins {

void StandInAttribution::GetAdvertisingId(std::function<void(const std::string&)> onAnswer) {
    const platform::Device& device = *engine::Platform().device;
    AnswerLater(std::bind_front(std::move(onAnswer), device.Md5("advertising " + device.Info().uniqueId)));
}

void StandInAttribution::TrackEvent(const std::string& token) {
    records.Append({{"event", token}});
}

void StandInAttribution::TrackAdRevenue(const platform::AdRevenue& adRevenue) {
    const auto& [source, revenue, currency, network, unit, placement] = adRevenue;
    Json record{
        {"adRevenue", source}, {"revenue", revenue}, {"currency", currency}, {"network", network}, {"unit", unit}};
    // An impression without a placement gets no such key, rather than a null.
    if (placement) record["placement"] = *placement;
    records.Append(record);
}

} // namespace standins
