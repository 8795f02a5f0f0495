#include "standins/Answers.h"

#include "engine/animation/Tween.h"
#include "engine/assets/DataFolder.h"
#include "engine/assets/Fields.h"
#include "engine/scene/SceneTree.h"
#include "platform/Http.h"

namespace standins {
namespace {

/// A wait longer than a week stands for an answer that never comes; the game has given up long before.
constexpr float LONGEST_LATENCY = 7 * 24 * 3600;
/// Seconds; a test ad is watched through in a playtest, so a long one only slows it.
constexpr float LONGEST_AD = 600;
/// US dollars; far above what one impression ever earned.
constexpr double LARGEST_REVENUE = 100;

} // namespace

void StandInSettings::Ads::Describe(engine::Fields& fields) {
    fields.Required(NAMED(fill, display));
    fields.Within(0, engine::LONGEST_SECONDS).Required(NAMED(seconds));
    fields.AtLeast(0).Required(NAMED(revenue));
    fields.Check(seconds > 0 && seconds <= LONGEST_AD, "seconds", "expected above 0 and at most 600 seconds");
    fields.Check(revenue >= 0 && revenue <= LARGEST_REVENUE, "revenue", "expected 0 to 100 US dollars");
}

void StandInSettings::Backend::Describe(engine::Fields& fields) {
    fields.Required(NAMED(available, fetch, throttled, signIn));
}

void StandInSettings::Accounts::Describe(engine::Fields& fields) {
    fields.Required(NAMED(login, facebookStarts, appleSupported));
}

void StandInSettings::Storage::Describe(engine::Fields& fields) {
    fields.Required(NAMED(folder, metadata, download, upload));
    fields.Check(!folder.empty(), "folder", "expected a folder, relative to the profile or absolute");
}

void StandInSettings::Section::Describe(engine::Fields& fields) {
    fields.Within(0, LONGEST_LATENCY).Required(NAMED(latency));
    fields.Required(NAMED(ads, backend, accounts, storage));
}

void StandInSettings::Describe(engine::Fields& fields) {
    fields.Required(NAMED(standIns));
}

const StandInSettings::Section& Options() {
    return engine::Settings<StandInSettings>().standIns;
}

void AnswerLater(engine::Callback answer) {
    const engine::Node& owner = engine::Scenes().PersistentRoot();
    engine::tween::Wait(owner, Options().latency).ThenCall(&owner, std::move(answer)).Unscaled();
}

bool IsOnline() {
    return engine::Platform().http->IsReachable();
}

platform::Outcome OutcomeOf(Answer answer) {
    if (!IsOnline()) return platform::Outcome::Failure("no network");
    if (answer == Answer::Fail) return platform::Outcome::Failure("the stand-in is set to fail");
    return answer == Answer::Cancel ? platform::Outcome::Cancellation() : platform::Outcome();
}

} // namespace standins
