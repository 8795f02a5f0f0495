/// The attribution service, which ties milestones and ad revenue to the campaign that brought the player.
/// Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::optional<std::string> placement;
};

class Attribution {
public:
    virtual ~Attribution() = default;

    virtual std::string Version() const = 0;
    virtual void GetAdvertisingId(std::function<void(const std::string&)> onAnswer) = 0;
    virtual void TrackEvent(const std::string& token) = 0;
    virtual void TrackAdRevenue(const AdRevenue& adRevenue) = 0;
};

} // namespace platform
