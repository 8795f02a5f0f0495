/// Reports the revenue of one ad impression: a tracker for each sink, and one that feeds all three.
#pragma once

#include "platform/AdMediation.h"

namespace game {

/// Who saw the ad, asked at the moment of the report. A missing getter gives "".
struct ImpressionGetters {
    using Getter = std::function<std::string()>;

    Getter targetLevel; ///< Without it the Zelk queue gets no report.
    Getter group;
    Getter subGroup;
    Getter userType;
};

struct MAXImpressionTracking {
    /// Without an impression nothing is sent.
    static void LogImpression(const platform::AdImpression* impression, const ImpressionGetters& getters);
};

struct FirebaseImpressionTracking {
    static void LogImpression(const platform::AdImpression& impression);
};

struct AdjustImpressionTracking {
    static void LogImpression(const platform::AdImpression& impression);
};

struct ZelkImpressionTracking {
    static void LogImpression(const platform::AdImpression& impression, const ImpressionGetters& getters);
};

} // namespace game
