/// The attribution service's stand-in: it keeps the newest of what it was given in attribution.jsonl.
#pragma once

#include "platform/Attribution.h"
#include "standins/JsonLines.h"

namespace standins {

class StandInAttribution final : public platform::Attribution {
public:
    std::string Version() const override { return "1.0.0"; }
    /// A digest of the device's id.
    void GetAdvertisingId(std::function<void(const std::string&)> onAnswer) override;
    void TrackEvent(const std::string& token) override;
    void TrackAdRevenue(const platform::AdRevenue& adRevenue) override;

private:
    JsonLines records{"attribution.jsonl"};
};

} // namespace standins
