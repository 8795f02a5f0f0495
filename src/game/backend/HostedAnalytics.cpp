/*
 * Turns what happens in the game into named analytics events with key and value parameters, and
 * hands them to the platform's backend. Every method ends in LogEvent, the one function here that
 * touches the backend; earned and spent resources pass through LogCurrency first, so both events
 * carry the same three keys. No state is kept between calls.
 */
#include "game/analytics/ZelkController.h"
#include "game/backend/FirebaseServiceController.h"
#include "game/items/Resource.h"

namespace game {
namespace {

// Indexed by the numeric value of LevelLogStatus, so the order has to follow that enum; a value
// past the last entry makes `at` throw.
constexpr std::array LEVEL_STATUS_NAMES{"Start", "Win", "Lose", "Quit"};

void LogEvent(const std::string& name, const std::vector<platform::AnalyticsParameter>& parameters) {
    Platform().backend->LogEvent(name, parameters);
}

void LogCurrency(const std::string& name, ResourceType type, std::int64_t quantity, const std::string& source) {
    LogEvent(name, {{"virtual_currency_name", NameOf(type)}, {"value", quantity}, {"item_name", source}});
}

} // namespace

void FirebaseServiceController::LogLevelStart(int timeline, int battleId) {
    LogEvent("level_start", {{"level_name", LevelName(timeline, battleId)}});
}

void FirebaseServiceController::LogLevelStatus(int timeline, int battleId, LevelLogStatus status) {
    // The status is the key of its parameter, not the value: status 1 sends "Win" = 1 beside the
    // level name.
    LogEvent("track_level",
             {{"level_name", LevelName(timeline, battleId)}, {LEVEL_STATUS_NAMES.at(std::size_t(status)), 1}});
}

void FirebaseServiceController::LogFirstWinLevel(int timeline, int battleId, int playCount) {
    LogEvent("first_win", {{"level_name", LevelName(timeline, battleId)}, {"numValue", playCount}});
}

void FirebaseServiceController::LogLevelEnd(int timeline, int battleId) {
    LogEvent("level_end", {{"level_name", LevelName(timeline, battleId)}});
}

void FirebaseServiceController::LogResourcesEarned(ResourceType type, std::int64_t quantity,
                                                   const std::string& source) {
    LogCurrency("earn_virtual_currency", type, quantity, source);
}

void FirebaseServiceController::LogResourcesSpent(ResourceType type, std::int64_t quantity, const std::string& source) {
    LogCurrency("spend_virtual_currency", type, quantity, source);
}

void FirebaseServiceController::LogShowAdsReward(const std::string& placement) {
    LogEvent("track_ads_reward", {{"source", placement}, {"adshow", 1}});
}

void FirebaseServiceController::LogViewedAdsReward(const std::string& placement) {
    // Shares its event name with LogShowAdsReward; only the key, "adviewed" or "adshow", tells the
    // two apart.
    LogEvent("track_ads_reward", {{"source", placement}, {"adviewed", 1}});
}

} // namespace game
