/// The trackers of levels, tasks and free keys. The app has one of each.
#pragma once

#include "engine/AppLocal.h"
#include "zelk/core/duration/ZelkDuration.h"

namespace zelk {

// Gives every tracker type one shared instance, held by engine::AppLocal, and fixes how its
// stopwatches behave: the preference entry they are saved under, whether a start clears the
// others, and whether they are saved at all. The static methods forward to Start and End of that
// instance. Trackers that save need different entry names, or they would overwrite each other.
template <class Tracker>
struct SingleTracker {
    static Tracker& GetInstance() { return engine::AppLocal<Tracker>(); }
};

// Starting level 5 while level 4 is still open discards level 4, whose EndLevel then returns 0.
class ZelkLevelDuration : public ZelkDuration, public SingleTracker<ZelkLevelDuration> {
public:
    ZelkLevelDuration() : ZelkDuration("zelk_level_duration", ZelkDurationMode::SingleKey, true) {}

    static void StartLevel(std::string_view level) { GetInstance().Start(level); }
    static int EndLevel(std::string_view level) { return GetInstance().End(level); }
};

class ZelkLevelMiniGameDuration : public ZelkDuration, public SingleTracker<ZelkLevelMiniGameDuration> {
public:
    ZelkLevelMiniGameDuration() : ZelkDuration("zelk_level_mini_game_duration", ZelkDurationMode::SingleKey, true) {}

    // Game "chess" and level "3" give "chess_3".
    static std::string GetKey(std::string_view gameName, std::string_view level) {
        return std::string(gameName).append("_").append(level);
    }
    static void StartLevel(std::string_view gameName, std::string_view level) {
        GetInstance().Start(GetKey(gameName, level));
    }
    static int EndLevel(std::string_view gameName, std::string_view level) {
        return GetInstance().End(GetKey(gameName, level));
    }
};

// Tasks overlap, so starting one leaves the others running.
class ZelkTaskQuestDuration : public ZelkDuration, public SingleTracker<ZelkTaskQuestDuration> {
public:
    ZelkTaskQuestDuration() : ZelkDuration("zelk_task_duration", ZelkDurationMode::MultipleKey, true) {}
};

class DurationWatcher : public ZelkDuration, public SingleTracker<DurationWatcher> {
public:
    DurationWatcher() : ZelkDuration("DurationWatcher", ZelkDurationMode::MultipleKey, true) {}
};

// Nothing is saved, so its stopwatch does not outlive the process.
class SingleDurationWatcher : public ZelkDuration, public SingleTracker<SingleDurationWatcher> {
public:
    SingleDurationWatcher() : ZelkDuration("SingleDurationWatcher", ZelkDurationMode::SingleKey, false) {}
};

} // namespace zelk
