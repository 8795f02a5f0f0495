/// Values that change over time, one step after another:
///
///     tween::Move(icon, target, 0.3f).ThenWait(0.7f).Then(tween::Scale(icon, 0, 0.2f)).ThenCall(this,
///     done).Unscaled();
///
/// A tween starts when it is made, on scaled time, easing out. It ends with the present life of its target.
#pragma once

#include "engine/Math.h"
#include "engine/animation/Ease.h"
#include "engine/scene/Object.h"

#include <memory>

namespace engine {

class Node;
struct TweenState;

/// Refers to a running tween. Dropping it does not stop the tween.
class Tween {
public:
    /// Receives the eased progress, 0 to 1.
    using Update = std::function<void(float)>;

    Tween() = default;
    /// `begin` runs when the step's turn comes, so that it can read the value to start from.
    Tween(const Object& target, float seconds, std::function<Update()> begin);

    /// Of the last step.
    Tween SetEase(Ease ease);
    /// Of the whole tween.
    Tween Unscaled();
    /// Takes over the steps of a tween that was just made.
    Tween Then(Tween next);
    Tween ThenWait(float seconds);
    /// Skipped if the present life of `owner` is over by then, or if there is no callback.
    Tween ThenCall(const Object* owner, Callback callback);

    bool IsRunning() const;
    /// Leaves the values where they are and runs no further callback.
    void Kill();

private:
    std::weak_ptr<TweenState> state;
};

namespace tween {

Tween Wait(const Object& target, float seconds);
/// Any number of `target`, through its setter.
Tween Value(const Object& target, float from, float to, float seconds, std::function<void(float)> set);
/// A number that is a member of `target`, from wherever it stands when the step begins.
Tween To(const Object& target, float& member, float to, float seconds);
/// To a position in the field or on the screen.
Tween Move(Node& node, Vec2 position, float seconds);
/// To a value of the node's `at`.
Tween MoveLocal(Node& node, Vec2 at, float seconds);
Tween Scale(Node& node, float scale, float seconds);
/// Swings the scale by `amount` about its value, `vibrations` times a second, dying away.
Tween PunchScale(Node& node, float amount, float seconds, int vibrations = 10);
/// Jolts the node about its place, `vibrations` times a second, dying away.
Tween Shake(Node& node, float strength, float seconds, int vibrations = 10);

/// Kills every tween and delayed call whose target this is.
void KillAll(const Object& target);

} // namespace tween

class TweenScheduler {
public:
    void Advance();

private:
    friend class Tween;
    friend void tween::KillAll(const Object&);

    std::vector<std::shared_ptr<TweenState>> tweens;
};

} // namespace engine
