/// The speed-up: bought with an ad, and counted down only while a battle runs. What is left carries over to the next.
#pragma once

#include "engine/animation/Puppet.h"
#include "game/core/GameComponent.h"

namespace game {

class X2Button : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override { Init(); }
    void OnDeactivated() override { StopCounterTimeX2Speed(); }

    void OnChangeSpeedScale();
    /// The same without an ad.
    void OnFreeToChangeSpeedScale();
    void StartCounterTimeX2Speed();
    void StopCounterTimeX2Speed();

private:
    void Init();
    void Grant();
    void ShowTime();
    Routine CountDownSpeedUp();

    Handle<Node> watchAdObject;
    Handle<Node> counterTimeObject;
    Handle<Button> button;
    Handle<Text> timeText;
    Puppet<"off", "on", "countertime"> buttonSkeletonGraphic;
    int grantedSeconds = 0;      ///< Of speed-up, for an ad.
    int battlesWithoutOffer = 0; ///< The player's first battles, which have no button.
    Tween delayedStart;
    RoutineHandle counterTimeRoutine;
};

} // namespace game
