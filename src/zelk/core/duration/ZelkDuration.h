/// Stopwatches by key. They run on the core's second clock, so they count only the time in the foreground.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

enum class ZelkDurationMode {
    MultipleKey = 1, ///< Keys run side by side.
    SingleKey,       ///< Starting a key drops all others.
};

class ZelkDuration {
public:
    /// With `hasSave` the totals are kept in the preference `keyData`, as a JSON object of seconds by key.
    ZelkDuration(std::string keyData, ZelkDurationMode mode, bool hasSave);
    virtual ~ZelkDuration() = default;

    virtual void OnLoadGame() { LoadDataFromCache(); }
    virtual void HandleAppPause(bool paused);
    void HandleAppQuit() { SaveAllData(); }

    /// From 0, even when the key is running.
    void Start(std::string_view key);
    /// Gives the key's duration and forgets the key.
    int End(std::string_view key);
    /// Whole seconds, halves to even; 0 for a key that is not tracked.
    virtual int GetDuration(std::string_view key);
    /// The key's stopwatch runs on from `seconds`.
    void Set(std::string_view key, int seconds);
    bool Exist(std::string_view key) const;
    void RemoveKey(std::string_view key);
    void ClearAll() { stopwatches.clear(); }

    /// Starts counting from now, on top of what has been folded.
    void InitStartTime();
    void InitStartTime(std::string_view key);

    void LoadDataFromCache();
    /// Folds and stops every stopwatch, then saves.
    void SaveAllData();
    void SaveData() const;

private:
    struct Stopwatch {
        std::string key;
        float duration = 0;           ///< Folded seconds.
        std::optional<int> startTime; ///< On the second clock; nothing while stopped.
    };

    Stopwatch* Find(std::string_view key);

    std::vector<Stopwatch> stopwatches; ///< In the order they were started.
    ZelkDurationMode mode;
    std::string keyData;
    bool hasSave;
};

} // namespace zelk
