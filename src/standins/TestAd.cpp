/*
 * Plays a timed placeholder ad: Play fills the slider, its end marks the ad as watched, and Close
 * passes that mark to onClose.
 */
#include "standins/TestAd.h"

namespace standins {

void TestAd::Describe(engine::Fields& fields) {
    fields.Required(NAMED(placementText, progressSlider, onTapped, onFinished));
    fields.Action("Click", &TestAd::Click);
    fields.Action("Close", &TestAd::Close);
}

void TestAd::Play(const std::string& placement, float seconds) {
    placementText->SetParameter("x", placement);
    progressSlider->TweenValue(1, seconds)
        .SetEase(engine::Ease::Linear)
        .ThenCall(this, [this] { Finish(); })
        .Unscaled();
}

void TestAd::Finish() {
    // Set before the signal, so a Close that onFinished sets off already reports true.
    finished = true;
    onFinished.Emit();
}

void TestAd::Click() {
    onTapped.Emit();
    onClick.Emit();
}

void TestAd::Close() {
    GetNode().Destroy();
    onClose.Emit(finished);
}

} // namespace standins
