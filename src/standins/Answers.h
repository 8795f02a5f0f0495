/// What the stand-ins share: their settings, which are read at each request, and answering later, as a service does.
#pragma once

#include "engine/assets/DataFolder.h"
#include "engine/assets/Fields.h"
#include "platform/Outcome.h"

namespace standins {

/// A value of the settings' section `standIns`, by a path such as "ads/fill".
template <class T>
T Option(const std::string& path) {
    return engine::Read<T>(engine::Setting("standIns/" + path));
}

/// Runs `answer` on the main thread once the latency has passed in real time, unless the app ends first.
void AnswerLater(engine::Callback answer);
bool IsOnline();
/// What the option at `path` (ok, fail or cancel) makes of a request. Offline every request fails.
platform::Outcome OutcomeOf(const std::string& path);

} // namespace standins
