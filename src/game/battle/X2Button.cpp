/*
 * Sells a timed speed-up and counts it down. The remaining seconds live in DATA, not in the
 * button, so stopping the countdown loses none. Grant adds seconds and calls Init, which plays the
 * switch-on animation and then starts the routine that takes off one second at a time.
 */
#include "game/battle/X2Button.h"

#include "engine/animation/Skeleton.h"
#include "game/ads/AdsController.h"
#include "game/core/DataController.h"
#include "game/core/TimeController.h"
#include "game/tutorial/TutorialController.h"

namespace game {
namespace {
constexpr float SWITCH_ON_SECONDS = 1.2f;
} // namespace

void X2Button::Describe(Fields& fields) {
    fields.Required(NAMED(watchAdObject, counterTimeObject, button, timeText, buttonSkeletonGraphic));
    fields.Within(0, LONGEST_SECONDS).Required(NAMED(grantedSeconds));
    fields.AtLeast(0).Required(NAMED(battlesWithoutOffer));
    fields.Action("OnChangeSpeedScale", &X2Button::OnChangeSpeedScale);
}

void X2Button::Init() {
    if (DATA->NumberOfTimePlayBattle() < battlesWithoutOffer) return SetActive(false);
    const bool running = DATA->HaveX2Speed();
    watchAdObject->SetActive(!running);
    counterTimeObject->SetActive(running);
    button->SetInteractable(!running);
    ShowTime();

    if (!running) {
        buttonSkeletonGraphic.Play<"off">(0, true);
    } else if (!delayedStart.IsRunning() && !counterTimeRoutine.IsRunning()) {
        // Reached only when no start is pending and no countdown runs, so a repeated Init cannot
        // restart the animation or the count.
        buttonSkeletonGraphic.Play<"on">(0, false);
        delayedStart = AfterRealtime(SWITCH_ON_SECONDS, [this] {
            buttonSkeletonGraphic.Play<"countertime">(0, true);
            StartCounterTimeX2Speed();
        });
    }
    TUTORIAL->x2SpeedButtonTutorial->ShowTutorial();
}

void X2Button::OnChangeSpeedScale() {
    if (!DATA->HaveX2Speed()) ADS->ShowRewardedAd({}, Guard(this, [this] { Grant(); }), "x2_speed");
    EventBus::EmitEvent("OnChangeSpeedScale");
    TIME_CONTROLLER->CalculateTimeScale();
}

void X2Button::OnFreeToChangeSpeedScale() {
    if (!DATA->HaveX2Speed()) Grant();
    EventBus::EmitEvent("OnChangeSpeedScale");
}

void X2Button::Grant() {
    DATA->SetX2SpeedTime(DATA->X2SpeedTime() + grantedSeconds);
    Init();
}

void X2Button::StartCounterTimeX2Speed() {
    // Recalculated even if the countdown is already running.
    TIME_CONTROLLER->CalculateTimeScale();
    if (counterTimeRoutine.IsRunning()) return;
    counterTimeRoutine = StartRoutine(CountDownSpeedUp());
    EventBus::EmitEvent("OnCounterTimeX2SpeedStart");
}

void X2Button::StopCounterTimeX2Speed() {
    // Killed before the check below: a stop within the 1.2 seconds of switching on finds no
    // routine yet, and the countdown would otherwise start afterwards. The end event goes out only
    // if a countdown was running.
    delayedStart.Kill();
    if (!counterTimeRoutine.IsRunning()) return;
    counterTimeRoutine.Stop();
    EventBus::EmitEvent("OnCounterTimeX2SpeedEnd");
}

void X2Button::ShowTime() {
    timeText->SetParameter("x", DATA->FormatTimeSecond(DATA->X2SpeedTime()));
}

Routine X2Button::CountDownSpeedUp() {
    while (DATA->HaveX2Speed()) {
        ShowTime();
        // Wait counts scaled time, so at a scale of 2 a wait of 2 passes in one real second.
        co_await Wait(TIME_CONTROLLER->speedUpScale); // One real second.
        DATA->SetX2SpeedTime(std::max(DATA->X2SpeedTime() - 1, 0));
    }
    TIME_CONTROLLER->CalculateTimeScale();
    StopCounterTimeX2Speed();
    Init();
}

} // namespace game
