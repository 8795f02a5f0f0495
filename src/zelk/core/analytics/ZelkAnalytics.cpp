/*
 * Turns report calls into events made of named parameters and passes them to the core. A report
 * method fills in its parameters, Queue puts the server time and SDK version ahead of them, and
 * the core's routing table picks one of its two queues. Level reports without a duration first get
 * it from a duration tracker and then call the overload that takes one. The session report skips
 * the event queues and hands the core a GET request.
 */
#include "zelk/core/analytics/ZelkAnalytics.h"

#include "engine/AppLocal.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "zelk/core/ZelkCoreBase.h"
#include "zelk/core/duration/PlayTime.h"

#include <algorithm>

namespace zelk {
namespace {

// The names stand in the order of the enum, whose value is the index: win is 1 and gives "win". A
// status added to the enum needs a name at the same place here, since at() throws for an index
// past the end.
std::string_view Name(LevelTrackingStatus status) {
    constexpr std::array<std::string_view, 4> NAMES = {"start", "win", "lose", "quit"};
    return NAMES.at(static_cast<std::size_t>(status));
}

/// Stamps and queues an event.
void Queue(std::string_view eventName, std::span<const Parameter> parameters) {
    ZelkCoreBase* core = ZelkCoreBase::GetInstance();
    if (!core) return;
    // The name is trimmed for this test only; it is queued and looked up exactly as given.
    if (Trim(eventName).empty()) return platform::LogError("eventName is null or empty!!");

    const Parameter time("utcTime", ToTicks(core->GetServerUtcTime()));
    const Parameter version("sdkVersion", ZelkCoreBase::GetZelkSDKVersion());
    // Adding up the sizes first lets the parameter list reserve its room once. Parameters with an
    // empty name are counted here although they are left out below, so the sum can be larger than
    // what is stored.
    std::size_t bytes = ParameterList::BytesOf(time) + ParameterList::BytesOf(version);
    for (const Parameter& parameter : parameters) bytes += ParameterList::BytesOf(parameter);

    EventItem event{std::string(eventName)};
    event.parameters.Reserve(bytes);
    event.AddParameter(time);
    event.AddParameter(version);
    for (const Parameter& parameter : parameters) {
        // A nameless parameter costs only itself: the error is logged and the event still goes out
        // with the others.
        if (parameter.name.empty())
            platform::LogError("Parameter name is null or empty!!");
        else
            event.AddParameter(parameter);
    }

    // A name missing from the table is treated like SendBatch. The default table has no entry for
    // "time_play_realtime_log", for example, so that event takes the batch queue until a config
    // lists it as SendNow.
    const auto route = core->EventTypes().find(eventName);
    if (route != core->EventTypes().end() && route->second == EventType::SendNow)
        core->AddLogRequestNowToQueue(std::move(event));
    else
        core->AddLogRequestToQueue(std::move(event));
}

// Gives the braced lists of the report methods a type to bind to. The span that Queue receives
// points into the caller's list, which lives until the call ends, so Queue must not keep it.
void Report(std::string_view eventName, std::initializer_list<Parameter> parameters) {
    Queue(eventName, parameters);
}

} // namespace

void ZelkAnalytics::LogEvent(Text eventName, const std::vector<Parameter>& parameters) {
    Queue(eventName, parameters);
}

// An entry works only if its name equals the one passed to Report or Queue, so renaming an event
// means changing both places. "funnel_log" has no report method in this class and is reached
// through LogEvent.
EventTypeTable ZelkAnalytics::InitEventType() {
    using enum EventType;
    return {{"level_log", SendBatch},        {"level_log_for_mini_game", SendBatch},
            {"task_quest_log", SendBatch},   {"ad_impression_log", SendBatch},
            {"ads_log", SendBatch},          {"resource_log", SendBatch},
            {"session_time_log", SendBatch}, {"funnel_log", SendNow},
            {"counter_log", SendNow},        {"notification_local_click", SendNow}};
}

void ZelkAnalytics::LevelLog(Text currentLevel, LevelTrackingStatus levelStatus, Text group, Text userType,
                             Text subGroup) {
    // A start reports 0 and sets the stopwatch going. Any other status ends it, which also removes
    // it: a win after 40 seconds reports 40, and a quit logged for the same level right after that
    // reports 0. An end without a matching start gives 0 as well.
    int duration = 0;
    if (levelStatus == LevelTrackingStatus::start)
        ZelkLevelDuration::StartLevel(currentLevel);
    else
        duration = ZelkLevelDuration::EndLevel(currentLevel);
    LevelLog(currentLevel, levelStatus, duration, group, userType, subGroup);
}

void ZelkAnalytics::LevelLog(Text currentLevel, LevelTrackingStatus levelStatus, int duration, Text group,
                             Text userType, Text subGroup) {
    Report("level_log", {{"currentLevel", currentLevel},
                         {"levelStatus", Name(levelStatus)},
                         {"duration", duration},
                         {"group", group},
                         {"subGroup", subGroup},
                         {"userType", userType}});
}

void ZelkAnalytics::LevelLogForMiniGame(Text miniGameName, Text levelName, LevelTrackingStatus levelStatus, Text group,
                                        Text userType, Text subGroup, Text mainLevel) {
    // Follows the same start and end rule as LevelLog, but the stopwatch belongs to the game and
    // level together, so both names must be the same at the end as at the start. mainLevel is
    // reported but plays no part in the timing.
    int duration = 0;
    if (levelStatus == LevelTrackingStatus::start)
        ZelkLevelMiniGameDuration::StartLevel(miniGameName, levelName);
    else
        duration = ZelkLevelMiniGameDuration::EndLevel(miniGameName, levelName);
    LevelLogForMiniGame(miniGameName, levelName, levelStatus, duration, group, userType, subGroup, mainLevel);
}

void ZelkAnalytics::LevelLogForMiniGame(Text miniGameName, Text levelName, LevelTrackingStatus levelStatus,
                                        int duration, Text group, Text userType, Text subGroup, Text mainLevel) {
    Report("level_log_for_mini_game", {{"gameName", miniGameName},
                                       {"mainLevel", mainLevel},
                                       {"levelName", levelName},
                                       {"levelStatus", Name(levelStatus)},
                                       {"duration", duration},
                                       {"group", group},
                                       {"subGroup", subGroup},
                                       {"userType", userType}});
}

// The ad type is free text here, while AdsLog sends it as a number.
void ZelkAnalytics::AdImpressionLog(Text targetLevel, Text adPlatform, Text adSource, Text adType, double value,
                                    Text group, Text userType, Text subGroup) {
    Report("ad_impression_log", {{"targetLevel", targetLevel},
                                 {"adPlatform", adPlatform},
                                 {"adSource", adSource},
                                 {"adType", adType},
                                 {"value", value},
                                 {"group", group},
                                 {"subGroup", subGroup},
                                 {"userType", userType}});
}

void ZelkAnalytics::AdsLog(Text targetLevel, AdType adType, Text adWhere, Text group, Text userType,
                           AdActionType actionType, Text subGroup) {
    // The cast selects the int overload; passing the enum on would call this method again without
    // end. The enum's numbers are what gets sent, so banner goes out as 3, and reordering the enum
    // would change the reports.
    AdsLog(targetLevel, static_cast<int>(adType), adWhere, group, userType, actionType, subGroup);
}

void ZelkAnalytics::AdsLog(Text targetLevel, int adType, Text adWhere, Text group, Text userType,
                           AdActionType actionType, Text subGroup) {
    Report("ads_log", {{"targetLevel", targetLevel},
                       {"adType", adType},
                       {"adWhere", adWhere},
                       {"group", group},
                       {"subGroup", subGroup},
                       {"userType", userType},
                       {"actionType", static_cast<int>(actionType)}});
}

// The amount goes out as passed. The direction is told by flowType alone, as 1 for earn and 2 for
// spend, and the sign of the amount is not checked against it.
void ZelkAnalytics::ResourceLog(Text targetLevel, FlowType flowType, Text currency, Text source, Text sourceDetail,
                                std::int64_t amount, Text group, Text userType, Text subGroup) {
    Report("resource_log", {{"targetLevel", targetLevel},
                            {"flowType", static_cast<int>(flowType)},
                            {"currency", currency},
                            {"source", source},
                            {"sourceDetail", sourceDetail},
                            {"amount", amount},
                            {"group", group},
                            {"subGroup", subGroup},
                            {"userType", userType}});
}

void ZelkAnalytics::CounterLog(const std::vector<CounterItem>& counters, Text counterType, Text group, Text subGroup,
                               Text userType, Text mainLevel) {
    // Each name ends up as one parameter, in the order of first appearance: coin 2, gem 1, coin 3
    // becomes coin 5, gem 1. The search is linear, which suits short lists. With no counters the
    // event is still queued, holding just the five fixed parameters.
    std::vector<CounterItem> sums;
    for (const CounterItem& counter : counters) {
        const auto sum = std::ranges::find(sums, counter.paramterName, &CounterItem::paramterName);
        if (sum == sums.end())
            sums.push_back(counter);
        else
            sum->value += counter.value;
    }
    std::vector<Parameter> parameters{{"counterType", counterType},
                                      {"group", group},
                                      {"subGroup", subGroup},
                                      {"userType", userType},
                                      {"mainLevel", mainLevel}};
    for (const auto& [name, value] : sums) parameters.emplace_back(name, value);
    Queue("counter_log", parameters);
}

void ZelkAnalytics::TimePlayRealTimeLog(float timePlay) {
    // The fraction is cut off, not rounded: 59.9 is reported as 59, and 0.9 becomes 0 and is
    // dropped.
    const int seconds = static_cast<int>(timePlay);
    if (seconds <= 0) return;
    platform::LogInfo("TimePlayRealTimeLog: {}", seconds);
    Report("time_play_realtime_log", {{"duration", seconds}});
}

void ZelkAnalytics::NotificationLocalClickLog(Text channelId, Text notificationId, Text data, Text title,
                                              std::optional<std::chrono::local_seconds> deliverTime) {
    const platform::Clock& clock = *engine::Platform().clock;
    // The delivery time is local, so the clock's UTC offset is taken off to make it comparable
    // with clickTime: with an offset of seven hours, 09:00 becomes 02:00 UTC. It is sent as text
    // so that a missing time can be an empty string rather than a number that looks like a date.
    const std::string pushTime =
        deliverTime ? std::to_string(ToTicks(UtcTime{deliverTime->time_since_epoch() - clock.UtcOffset()})) : "";
    Report("notification_local_click", {{"channelId", channelId},
                                        {"notificationId", notificationId},
                                        {"data", data},
                                        {"title", title},
                                        {"pushTime", pushTime},
                                        {"clickTime", ToTicks(clock.UtcNow())}});
}

void ZelkAnalytics::SessionTimeLog(bool isNewUser) {
    // Reading the duration already ends the session, even if nothing is sent afterwards.
    const int duration = ZelkSessionTime::GetDuration();
    ZelkCoreBase* core = ZelkCoreBase::GetInstance();
    if (duration <= 0 || !core) return;
    // This call also stores the flag, so it comes after the early return: a session of zero
    // seconds does not use up the first one. It has its own line because `isNewUser && ...` would
    // skip the call for a returning user and leave the flag unset.
    const bool first = ZelkSessionTime::IsFirstSessionTime();
    core->SendBeforeQuit({LogSessionTimeUrl(duration, isNewUser && first), "GET"});
}

std::string ZelkAnalytics::LogSessionTimeUrl(int duration, bool isFirstSessionTime) {
    // The words are spelled out because fmt would print a bool in lower case.
    return fmt::format("{}/api/analytic/log/sessiontime?duration={}&isFirstSessionTime={}",
                       DomainHelper::Active().domainSessionTime, duration, isFirstSessionTime ? "True" : "False");
}

} // namespace zelk
