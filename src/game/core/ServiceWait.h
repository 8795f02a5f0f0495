/// A bound on every wait for an outside service's answer.
#pragma once

#include "engine/assets/DataFolder.h"
#include "engine/scene/Component.h"
#include "game/core/GameSettings.h"
#include "platform/Outcome.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace game {

/// Gives `answer` the service's answer if it comes within the settings' timeout of real time, and otherwise a
/// failure, as a lost connection would. Whichever comes second is dropped; nothing comes once `host` is gone.
template <class... Result>
platform::Completion<Result...> WithinTimeout(engine::Component& host,
                                              std::type_identity_t<platform::Completion<Result...>> answer) {
    const auto pending = std::make_shared<platform::Completion<Result...>>(std::move(answer));
    host.AfterRealtime(engine::Settings<GameSettings>().backend.answerTimeout, [pending] {
        if (const auto late = std::exchange(*pending, {})) late(platform::Outcome::Failure("timed out"), Result{}...);
    });
    return [pending](const platform::Outcome& outcome, const Result&... result) {
        if (const auto due = std::exchange(*pending, {})) due(outcome, result...);
    };
}

} // namespace game
