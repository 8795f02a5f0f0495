/*
 * Keeps named stopwatches. Each holds the seconds already counted in duration and, while it runs,
 * a startTime; its reading is the sum of both parts. A pause folds the running part into duration,
 * clears startTime and saves, and the return sets a new startTime, so time in the background is
 * left out.
 */
#include "zelk/core/duration/ZelkDuration.h"

#include "engine/Preferences.h"
#include "platform/Log.h"
#include "zelk/core/ZelkCoreBase.h"
#include "zelk/core/wire/JsonDocument.h"

#include <algorithm>
#include <cmath>

namespace zelk {
namespace {

/// Thirty years. It keeps a damaged save from overflowing a count of seconds.
constexpr double MAX_SAVED_SECONDS = 1e9;

int Now() {
    const ZelkCoreBase* core = ZelkCoreBase::GetInstance();
    return core ? core->TimeCount() : 0;
}

} // namespace

ZelkDuration::ZelkDuration(std::string keyData, ZelkDurationMode mode, bool hasSave)
    : mode(mode), keyData(std::move(keyData)), hasSave(hasSave) {}

void ZelkDuration::HandleAppPause(bool paused) {
    if (paused)
        SaveAllData();
    else
        InitStartTime();
}

void ZelkDuration::Start(std::string_view key) {
    if (mode == ZelkDurationMode::SingleKey) ClearAll();
    Set(key, 0);
}

int ZelkDuration::End(std::string_view key) {
    const int seconds = GetDuration(key);
    RemoveKey(key);
    return seconds;
}

int ZelkDuration::GetDuration(std::string_view key) {
    const Stopwatch* stopwatch = Find(key);
    if (!stopwatch) return 0;
    // With a duration of 12, a startTime of 100 and a count of 130 now, the result is 42. A
    // stopped stopwatch has no startTime and gives its duration alone.
    const int running = stopwatch->startTime ? Now() - *stopwatch->startTime : 0;
    return static_cast<int>(std::lrint(stopwatch->duration + static_cast<float>(running)));
}

void ZelkDuration::Set(std::string_view key, int seconds) {
    Stopwatch* stopwatch = Find(key);
    if (!stopwatch) stopwatch = &stopwatches.emplace_back(Stopwatch{std::string(key)});
    stopwatch->duration = static_cast<float>(seconds);
    stopwatch->startTime = Now();
}

bool ZelkDuration::Exist(std::string_view key) const {
    return std::ranges::find(stopwatches, key, &Stopwatch::key) != stopwatches.end();
}

void ZelkDuration::RemoveKey(std::string_view key) {
    std::erase_if(stopwatches, [&](const Stopwatch& stopwatch) { return stopwatch.key == key; });
}

// Overwrites startTime without folding, so seconds run since the last start are lost unless
// SaveAllData has counted them first.
void ZelkDuration::InitStartTime() {
    for (Stopwatch& stopwatch : stopwatches) stopwatch.startTime = Now();
}

void ZelkDuration::InitStartTime(std::string_view key) {
    if (Stopwatch* stopwatch = Find(key)) stopwatch->startTime = Now();
}

void ZelkDuration::LoadDataFromCache() {
    const std::string text = hasSave ? engine::Prefs().GetString(keyData) : "";
    if (text.empty()) return;
    try {
        // Filled apart and moved in at the end, so a save that throws halfway leaves the current
        // stopwatches as they were.
        std::vector<Stopwatch> loaded;
        const Json document = Parse(text);
        for (const auto& [key, seconds] : document.get_ref<const Json::object_t&>()) {
            // A saved -5 becomes 0 and 5e12 becomes 1e9, which still fits an int.
            const double folded = std::clamp(seconds.get<double>(), 0.0, MAX_SAVED_SECONDS);
            loaded.push_back({key, static_cast<float>(folded), Now()});
        }
        stopwatches = std::move(loaded);
    } catch (const std::exception& error) {
        platform::LogError("ZelkDuration From Cache: {}", error.what());
    }
}

void ZelkDuration::SaveAllData() {
    for (Stopwatch& stopwatch : stopwatches) {
        // The reading must come before the reset, which discards the running part. GetDuration is
        // virtual, and ZelkTotalTimePlay's version calls Set during this loop; an override must
        // not add or remove stopwatches here. Trackers without a save need this loop too, as it is
        // what stops them.
        stopwatch.duration = static_cast<float>(GetDuration(stopwatch.key));
        stopwatch.startTime.reset();
    }
    SaveData();
}

void ZelkDuration::SaveData() const {
    if (!hasSave) return;
    Json document = Json::object();
    for (const Stopwatch& stopwatch : stopwatches) document[stopwatch.key] = stopwatch.duration;
    engine::Prefs().SetString(keyData, Dump(document));
}

// The pointer is good only until a stopwatch is added or removed.
ZelkDuration::Stopwatch* ZelkDuration::Find(std::string_view key) {
    const auto found = std::ranges::find(stopwatches, key, &Stopwatch::key);
    return found == stopwatches.end() ? nullptr : &*found;
}

} // namespace zelk
