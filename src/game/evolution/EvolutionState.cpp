/*
 * Runs the evolution page: spawns one row per age of the timeline in use, shows the price of the
 * next age or the way to the next timeline, and carries out the purchase. OnShown has to build the
 * rows first, because the focus, the background height and the flourish find the current row by
 * its place in that list. The current age itself is kept in DATA, so CurrentRow and NextAge give
 * new answers as soon as OnEvolve stores the new age, and the order of its steps depends on that.
 */
#include "game/evolution/EvolutionState.h"
#include "game/account/AccountPopups.h"

#include "engine/ui/ScrollView.h"
#include "game/campaign/Timeline.h"
#include "game/core/AudioController.h"
#include "game/core/DataController.h"
#include "game/core/SceneTransitionController.h"
#include "game/evolution/AgeInformationUI.h"
#include "game/items/OwedPayout.h"
#include "game/ui/UIController.h"
#include "game/ui/UIStatus.h"

#include <ranges>

namespace game {
namespace {
constexpr float CLIMB_SECONDS = 0.5f;
// Counted from the same moment as the climb, so 1.3 of the 1.8 seconds are left for the flourish
// before the screen is released.
constexpr float CEREMONY_SECONDS = 1.8f;
} // namespace

void EvolutionState::Describe(Fields& fields) {
    State::Describe(fields);
    fields.Required(NAMED(ageInformationUIGroup, ageInformationUIGroupScrollRect, ageInformationUITemplate));
    fields.Within(-LAYOUT_REACH, LAYOUT_REACH).Required(NAMED(focusOffset));
    fields.Required(NAMED(currentAgeBackground, timelineNameText, evolveButton, priceToEvolveText, evolveSfx));
    fields.Required(NAMED(travelToNextTimelineButton, travelToNextTimelineText, journeyCompleteText));
    fields.Required(NAMED(travelToNextTimelineLocalizedString1, travelToNextTimelineLocalizedString2));
    fields.Action("OnEvolve", &EvolutionState::OnEvolve);
    fields.Action("OnTravelToNextTimeline", &EvolutionState::OnTravelToNextTimeline);
}

void EvolutionState::OnShown() {
    const Timeline& timeline = DATA->TimelineInUse();
    timelineNameText->SetTerm(timeline.timelineName);
    // Last age first, so that later ages stand higher on the ladder; CurrentRow relies on this
    // order.
    for (const Age* age : timeline.ages | std::views::reverse)
        ageInformationUis.emplace_back(pool::Spawn(*ageInformationUITemplate, *ageInformationUIGroup))->Init(*age);
    FocusOnCurrentRow();
    UpdateStatus();
    currentAgeBackground->size.y = ReachedHeight();
}

// The list is emptied as well as despawned, since OnShown appends to it: rows left over would
// shift the index that CurrentRow works out.
void EvolutionState::OnHidden() {
    for (AgeInformationUI* row : std::exchange(ageInformationUis, {})) pool::Despawn(row->GetNode());
}

void EvolutionState::UpdateStatus() {
    for (AgeInformationUI* row : ageInformationUis) row->Init(*row->age);
    const Age* next = NextAge();
    evolveButton->SetActive(next);
    if (next) {
        Utilities::ShowQuantity(*priceToEvolveText, next->costToEvolve.Amount());
        evolveButton->Init(next->costToEvolve.IsAffordable());
    }
    const bool canTravel = DATA->CanGoToNextTimeline();
    const bool lastTimeline = DATA->CurrentTimeline() >= DATA->limitedTimeline;
    // One of three is shown: the evolve button while there is a next age, otherwise the travel
    // button, or the closing text at the last timeline. Whether travel is allowed yet changes only
    // the button's status and its text.
    travelToNextTimelineButton->SetActive(!next && !lastTimeline);
    journeyCompleteText->SetActive(!next && lastTimeline);
    travelToNextTimelineButton->Init(canTravel);
    travelToNextTimelineText->SetTerm(canTravel ? travelToNextTimelineLocalizedString1
                                                : travelToNextTimelineLocalizedString2);
}

bool EvolutionState::CanEvolve() const {
    const Age* next = NextAge();
    return next && next->costToEvolve.IsAffordable();
}

// Example: at a price of 500 with 300 held, 250 owed in the same currency make 550, which is
// enough. A payout owed in another currency counts as 0.
bool EvolutionState::CanEvolveOncePaid() const {
    const Age* next = NextAge();
    if (!next) return false;
    const Item& currency = *next->costToEvolve.item;
    return currency.Quantity() + OwedPayout::Owed(currency) >= next->costToEvolve.Amount();
}

void EvolutionState::OnEvolve() {
    if (!CanEvolve()) return;
    const Age* next = NextAge();
    next->costToEvolve.item->Spend(next->costToEvolve.Amount(), nullptr, "on_evolution");
    // Still the old age here, so the view is centred on the row from which the climb starts.
    FocusOnCurrentRow();
    DATA->SetCurrentAge(next->id);

    // Looked up after the age is stored, so this is the row of the age just reached.
    AgeInformationUI& row = CurrentRow();
    row.GrantRewards();
    UpdateStatus();
    AUDIO->PlaySfx(evolveSfx);
    // UpdateStatus leaves the background alone, so its size is still the old height and the climb
    // can start from it.
    tween::To(*currentAgeBackground, currentAgeBackground->size.y, ReachedHeight(), CLIMB_SECONDS).Unscaled();
    row.Celebrate(CLIMB_SECONDS);
    UIC->blockScreenCanvas->SetActive(true);
    AfterRealtime(CEREMONY_SECONDS, [this] { AnnounceEvolution(); });
}

void EvolutionState::AnnounceEvolution() {
    UIC->blockScreenCanvas->SetActive(false);
    EventBus::EmitEvent("OnEvolve");
    ShowCloudSavePrompt();
}

void EvolutionState::OnTravelToNextTimeline() {
    DATA->SetCurrentTimeline(DATA->CurrentTimeline() + 1);
    SCENE_TRANSITION->LoadScene("Game");
}

const Age* EvolutionState::NextAge() const {
    const Timeline& timeline = DATA->TimelineInUse();
    return DATA->CurrentAge() < timeline.LastAge() ? timeline.ages[DATA->CurrentAge() + 1] : nullptr;
}

AgeInformationUI& EvolutionState::CurrentRow() const {
    // The list runs from the last age to the first: with 6 rows and current age 2, the index is 6
    // - 1 - 2 = 3. With no rows, at() throws.
    return *ageInformationUis.at(ageInformationUis.size() - 1 - DATA->CurrentAge());
}

void EvolutionState::FocusOnCurrentRow() const {
    Utilities::FocusOnItemInScrollRect(*ageInformationUIGroupScrollRect, CurrentRow().GetNode(), focusOffset);
}

float EvolutionState::ReachedHeight() const {
    return CurrentRow().Position().y - currentAgeBackground->Position().y;
}

} // namespace game
