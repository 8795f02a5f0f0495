/// The SDK's remote config. A default one stands in whenever the fetch fails.
#pragma once

#include "zelk/core/model/EventItem.h"

namespace zelk {

enum class Environment { Production, Development };

/// Base URLs by the config's names for them.
using Domains = std::map<std::string, std::string, std::less<>>;

struct ConfigResponse {
    Environment environment = Environment::Production;
    std::string data; ///< Free for the game to use.
    bool enableLogError = false;
    EventTypeTable eventTypes;
    Domains domains;
};

} // namespace zelk
