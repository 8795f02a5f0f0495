/// The evolution page: the timeline's ages as a ladder, the step to the next age, and the travel to the next timeline.
#pragma once

#include "game/ui/State.h"

namespace engine {
class ScrollView;
}

namespace game {

class Age;
class AgeInformationUI;
class ButtonStatus;

class EvolutionState : public State {
public:
    void Describe(Fields& fields) override;
    void OnShown() override;
    void OnHidden() override;

    void OnEvolve();
    void OnTravelToNextTimeline();
    /// There is a next age in this timeline, and its price can be paid.
    bool CanEvolve() const;
    /// The same once what the player has earned and is owed has been paid: a battle's payout is credited a moment
    /// after "Game" has started.
    bool CanEvolveOncePaid() const;

private:
    void UpdateStatus();
    /// Null at the last age.
    const Age* NextAge() const;
    AgeInformationUI& CurrentRow() const;
    void FocusOnCurrentRow() const;
    /// From the foot of the ladder to the current age.
    float ReachedHeight() const;
    void AnnounceEvolution();

    Term travelToNextTimelineLocalizedString1; ///< While the travel is allowed.
    Term travelToNextTimelineLocalizedString2; ///< While it is not yet.
    Handle<Node> ageInformationUIGroup;
    Handle<ScrollView> ageInformationUIGroupScrollRect;
    Vec2 focusOffset{0}; ///< From the current row to the point that the view is centred on.
    Handle<Node> currentAgeBackground;
    Handle<Text> timelineNameText;
    Handle<Text> priceToEvolveText;
    Handle<Text> travelToNextTimelineText;
    Handle<Text> journeyCompleteText; ///< In place of both buttons at the last age of the last timeline.
    Handle<ButtonStatus> evolveButton;
    Handle<ButtonStatus> travelToNextTimelineButton;
    Template<AgeInformationUI> ageInformationUITemplate;
    Clip evolveSfx;
    std::vector<Handle<AgeInformationUI>> ageInformationUis; ///< The last age first.
};

} // namespace game
