/// Tells the services the user's properties.
#pragma once

#include "zelk/core/model/Property.h"
#include "zelk/core/net/RequestInfo.h"

namespace zelk {

class ZelkUser {
public:
    /// Offline or logged out, the properties wait in memory; a later call replaces those that are waiting.
    static void SetUserProperties(PropertyMap properties);
    static void SetUserProperties(const std::vector<Property>& properties);

    /// Logs and leaves out an entry without a name, and a "name" or "avatar" with a '|' in it.
    static RequestInfo ToRequestInfo(const PropertyMap& properties);
    static std::string PropertyUrl();
};

} // namespace zelk
