/// What the stand-ins share: their settings, which are read at each request, and answering later, as a service does.
#pragma once

#include "engine/scene/Object.h"
#include "platform/Outcome.h"

#include <array>
#include <string>

namespace engine {
class Fields;
}

namespace standins {

/// How a stand-in answers a request.
enum class Answer { Ok, Fail, Cancel };

constexpr auto EnumNames(Answer) {
    return std::array{"ok", "fail", "cancel"};
}

/// The settings' section `standIns`, with the range of each value that the stand-ins take.
struct StandInSettings {
    struct Ads {
        void Describe(engine::Fields& fields);

        bool fill = true;        ///< False: no ad loads.
        bool display = true;     ///< False: a loaded ad fails to show.
        float seconds = 3;       ///< The test ad's length.
        double revenue = 0.0125; ///< US dollars an impression.
    };
    struct Backend {
        void Describe(engine::Fields& fields);

        bool available = true; ///< False: the dependency check fails.
        Answer fetch = Answer::Ok;
        bool throttled = false;
        Answer signIn = Answer::Ok;
    };
    struct Accounts {
        void Describe(engine::Fields& fields);

        Answer login = Answer::Ok; ///< Once an account has been chosen.
        bool facebookStarts = true;
        bool appleSupported = false;
    };
    struct Storage {
        void Describe(engine::Fields& fields);

        std::string folder; ///< Relative to the profile, or absolute.
        Answer metadata = Answer::Ok;
        Answer download = Answer::Ok;
        Answer upload = Answer::Ok;
    };
    struct Section {
        void Describe(engine::Fields& fields);

        float latency = 0.1f; ///< Seconds of real time before an answer.
        Ads ads;
        Backend backend;
        Accounts accounts;
        Storage storage;
    };

    void Describe(engine::Fields& fields);

    Section standIns;
};

/// The settings of the stand-ins as they are now.
const StandInSettings::Section& Options();

/// Runs `answer` on the main thread once the latency has passed in real time, unless the app ends first.
void AnswerLater(engine::Callback answer);
bool IsOnline();
/// What a request makes of that answer. Offline every request fails.
platform::Outcome OutcomeOf(Answer answer);

} // namespace standins
