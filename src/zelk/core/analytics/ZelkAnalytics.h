/// The catalogue of analytics reports. Main thread only; no call waits for the network, and without a core every
/// report is dropped.
#pragma once

#include "zelk/core/model/EventItem.h"

#include <chrono>
#include <optional>

namespace zelk {

// Spelled as the analytics service knows them.
enum class LevelTrackingStatus { start, win, lose, quit };
enum class AdType {
    interstitial = 1,
    videoReward,
    banner,
    interstitialReward,
    native,
    appOpenAd,
    collapsibleBanner,
    MREC,
    offerWall
};
enum class AdActionType { show = 1, click, view };
enum class FlowType { earn = 1, spend };

struct CounterItem {
    std::string paramterName;
    std::int64_t value = 0;
};

class ZelkAnalytics {
public:
    using Text = std::string_view;

    /// Queues any event, with "utcTime" and "sdkVersion" ahead of `parameters`.
    static void LogEvent(Text eventName, const std::vector<Parameter>& parameters = {});
    /// The routing that holds until a config replaces it.
    static EventTypeTable InitEventType();

    /// Times the level itself, from its start to its win, lose or quit.
    static void LevelLog(Text currentLevel, LevelTrackingStatus levelStatus, Text group, Text userType, Text subGroup);
    static void LevelLog(Text currentLevel, LevelTrackingStatus levelStatus, int duration, Text group, Text userType,
                         Text subGroup);
    /// Times the level itself.
    static void LevelLogForMiniGame(Text miniGameName, Text levelName, LevelTrackingStatus levelStatus, Text group,
                                    Text userType, Text subGroup, Text mainLevel);
    static void LevelLogForMiniGame(Text miniGameName, Text levelName, LevelTrackingStatus levelStatus, int duration,
                                    Text group, Text userType, Text subGroup, Text mainLevel);

    static void AdImpressionLog(Text targetLevel, Text adPlatform, Text adSource, Text adType, double value, Text group,
                                Text userType, Text subGroup);
    static void AdsLog(Text targetLevel, AdType adType, Text adWhere, Text group, Text userType,
                       AdActionType actionType, Text subGroup);
    static void AdsLog(Text targetLevel, int adType, Text adWhere, Text group, Text userType, AdActionType actionType,
                       Text subGroup);
    static void ResourceLog(Text targetLevel, FlowType flowType, Text currency, Text source, Text sourceDetail,
                            std::int64_t amount, Text group, Text userType, Text subGroup);
    /// Counters of one name are summed.
    static void CounterLog(const std::vector<CounterItem>& counters, Text counterType, Text group, Text subGroup,
                           Text userType, Text mainLevel);
    static void TimePlayRealTimeLog(float timePlay);
    static void NotificationLocalClickLog(Text channelId, Text notificationId, Text data, Text title,
                                          std::optional<std::chrono::local_seconds> deliverTime);

    /// Ends the session and reports its length. Not an event, but a request to a service of its own.
    static void SessionTimeLog(bool isNewUser);
    static std::string LogSessionTimeUrl(int duration, bool isFirstSessionTime);
};

} // namespace zelk
