/*
 * Serves reads from an in-memory map and queues each change for the store. Set and the delete
 * methods edit `values` at once and note the same change in `pending`, where an empty optional
 * means deletion. App::Step calls Commit at the end of every frame; it decides whether the store
 * is due, and Flush does the work. A failed write leaves `pending` as it was, so the next attempt
 * sends it again together with newer changes.
 */
#include "engine/Preferences.h"

#include "engine/time/Time.h"

#include <utility>

namespace engine {
namespace {
/// How often the store is looked after while nothing is written, in real seconds.
constexpr double LOOK_AFTER_SECONDS = 1;
} // namespace

Preferences::Preferences()
    : values(Platform().preferences->Load()), damagedCopy(Platform().preferences->DamagedCopy()),
      missingSave(Platform().preferences->MissingSave()) {}

// Null means either a missing key or a value of another kind; only the second is reported. There
// is no conversion: after SetInt, GetFloat on that key gives the fallback.
template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto entry = values.find(key);
    if (entry == values.end()) return nullptr;
    const T* value = std::get_if<T>(&entry->second);
    if (!value) ReportDamaged(key);
    return value;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<std::int64_t>(key);
    if (!value) return fallback;
    // Integers are stored with 64 bits, so 3000000000 is valid in the store but does not fit a
    // 32-bit int.
    if (std::in_range<int>(*value)) return int(*value);
    ReportDamaged(key);
    return fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<double>(key);
    return value ? float(*value) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, platform::PreferenceValue value) {
    // Rewriting an equal value each frame costs no store write. The kind counts too: integer 1 and
    // double 1.0 differ.
    if (const auto entry = values.find(key); entry != values.end() && entry->second == value) return;
    values.insert_or_assign(std::string(key), value);
    pending.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
    std::string name(key);
    if (values.erase(name)) pending.insert_or_assign(std::move(name), std::nullopt);
}

void Preferences::DeleteAll() {
    // Must precede the clear, which loses the keys. Writes still pending are in `values` too, so
    // their entries turn into deletions.
    for (const auto& [key, value] : values) pending.insert_or_assign(key, std::nullopt);
    values.clear();
}

void Preferences::ForgetSaveNotices() {
    if (std::exchange(damagedCopy, std::nullopt))
        pending.insert_or_assign(std::string(platform::DAMAGED_COPY_KEY), std::nullopt);
    if (std::exchange(missingSave, std::nullopt))
        pending.insert_or_assign(std::string(platform::MISSING_SAVE_KEY), std::nullopt);
}

void Preferences::ReportDamaged(std::string_view key) const {
    if (reported.emplace(key).second) LogWarning("The saved value of {} is not valid; using the nearest that is", key);
}

bool Preferences::Taken() const {
    return Platform().preferences->Taken();
}

std::optional<platform::Takeover> Preferences::TakenBy() const {
    return Platform().preferences->TakenBy();
}

void Preferences::Commit() {
    if (Taken()) return;
    const double now = Time().unscaledNow;
    // After a failure at 10 s nothing is tried here before 11 s, however much is pending; a direct
    // Flush does not wait.
    if (now >= retryTime && (!pending.empty() || now >= lookTime)) Flush();
}

void Preferences::Flush() {
    if (Taken()) return;
    lookTime = Time().unscaledNow + LOOK_AFTER_SECONDS;
    try {
        if (pending.empty())
            Platform().preferences->LookAfter();
        else
            Platform().preferences->Commit(pending);
        // Reached only when the store did not throw, so no change is dropped before it is stored.
        pending.clear();
        failing = false;
    } catch (const std::runtime_error& error) {
        // A store that another game has taken has said why, and is not tried again.
        if (!Taken()) LogError("Could not save; will try again: {}", error.what());
        retryTime = Time().unscaledNow + 1;
        failing = true;
    }
}

} // namespace engine
