#include "game/core/GameSettings.h"

#include "engine/assets/Fields.h"

#include <fmt/core.h>

namespace game {
namespace {

/// Seconds. Below one, an answer that the stand-ins or a slow network give in time would count as lost.
constexpr float SHORTEST_ANSWER_TIMEOUT = 1;
/// Seconds; an hour is longer than any player waits on a spinner.
constexpr float LONGEST_ANSWER_TIMEOUT = 3600;

} // namespace

void GameSettings::Links::Describe(engine::Fields& fields) {
    fields.Required(NAMED(policyURL, communityURL));
}

void GameSettings::Mediation::Describe(engine::Fields& fields) {
    fields.Required(NAMED(sdkKey, rewardedAdUnitId, interstitialAdUnitId));
}

void GameSettings::Attribution::Describe(engine::Fields& fields) {
    fields.Required(NAMED(appToken, environment, milestoneTokens));
    for (const char* milestone : MILESTONES)
        fields.Check(milestoneTokens.contains(milestone), "milestoneTokens",
                     fmt::format("`{}` is missing, which the game reports", milestone));
}

void GameSettings::Social::Describe(engine::Fields& fields) {
    fields.Required(NAMED(appId, sdkVersion));
}

void GameSettings::Backend::Describe(engine::Fields& fields) {
    fields.Required(NAMED(bucket, googleWebClientId));
    fields.Within(SHORTEST_ANSWER_TIMEOUT, LONGEST_ANSWER_TIMEOUT).Required(NAMED(answerTimeout));
}

void GameSettings::Describe(engine::Fields& fields) {
    fields.Required(NAMED(storeId, worldTimeHost, serviceCode, links, mediation, attribution, social, backend));
}

} // namespace game
