/*
 * Runs timed changes as lists of steps that the scheduler advances once per call, dropping those
 * that have finished, been killed or lost their first target. The scheduler holds the shared
 * pointer to each state, while a Tween handle holds a weak one, so chaining calls on an expired
 * handle do nothing. Each step makes its update function when its turn comes, and that function
 * then receives the eased progress. The helpers in `tween` differ mainly in the update function
 * they build.
 */
#include "engine/animation/Tween.h"

#include "engine/Random.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

struct TweenState {
    struct Step {
        Life<const Object> target;
        float seconds;
        std::function<Tween::Update()> begin;
        Ease ease = Ease::OutQuad;
    };

    // The first step's target decides for the whole tween; the target of a later step decides only
    // whether that step's own functions run.
    bool IsRunning() const { return !killed && current < steps.size() && steps.front().target; }

    void Advance(const FrameTime& time) {
        while (IsRunning()) {
            // Time left over from a finished step counts toward the next: 0.35 s into two steps of
            // 0.3 s, the first closes and the second stands at 0.05 s.
            const double elapsed = time.Now(unscaled) - madeAt.Now(unscaled) - finishedSeconds;
            const Step& step = steps[current];
            const bool over = elapsed + TIME_TOLERANCE >= step.seconds;
            // A finished step gets exactly 1, whatever its ease, and a step of zero seconds does
            // not reach the division.
            const float progress = over ? 1 : Eased(step.ease, float(std::max(elapsed, 0.0) / step.seconds));
            const bool alive = step.target;
            // Runs even when the step is already over, so a step that a long frame skips past
            // still lands on its end value.
            if (alive && step.begin && !update) update = step.begin();
            if (!over) {
                if (alive && update) update(progress);
                return;
            }
            // The step is closed before its last update, which may be a callback that asks whether this still runs.
            finishedSeconds += std::max(step.seconds, 0.0f);
            ++current;
            // Emptying `update` first lets the next step call its own `begin`. The loop then
            // checks again, so a Kill from this callback stops the remaining steps.
            if (const Tween::Update last = std::exchange(update, nullptr); last && alive) last(progress);
        }
    }

    std::vector<Step> steps;
    std::size_t current = 0;
    Tween::Update update;
    FrameTime madeAt = Time();
    double finishedSeconds = 0;
    bool unscaled = false;
    bool killed = false;
};

Tween::Tween(const Object& target, float seconds, std::function<Update()> begin) {
    const auto& made = AppLocal<TweenScheduler>().tweens.emplace_back(std::make_shared<TweenState>());
    made->steps.push_back({target, seconds, std::move(begin)});
    state = made;
}

Tween Tween::SetEase(Ease ease) {
    if (const auto self = state.lock()) self->steps.back().ease = ease;
    return *this;
}

Tween Tween::Unscaled() {
    if (const auto self = state.lock()) self->unscaled = true;
    return *this;
}

Tween Tween::Then(Tween next) {
    const auto self = state.lock(), other = next.state.lock();
    // Only the steps are copied; the other tween's start time and unscaled flag are not. It is
    // then killed, or its steps would run twice.
    if (self && other) self->steps.insert(self->steps.end(), other->steps.begin(), other->steps.end());
    next.Kill();
    return *this;
}

Tween Tween::ThenWait(float seconds) {
    if (const auto self = state.lock()) self->steps.push_back({{}, seconds, nullptr});
    return *this;
}

Tween Tween::ThenCall(const Object* owner, Callback callback) {
    // With zero seconds the step is over once reached, so the callback runs once, in the same
    // Advance that ends the step before it.
    if (const auto self = state.lock(); self && callback)
        self->steps.push_back(
            {owner, 0, [callback = std::move(callback)] { return [callback](float) { callback(); }; }});
    return *this;
}

bool Tween::IsRunning() const {
    const auto self = state.lock();
    return self && self->IsRunning();
}

void Tween::Kill() {
    if (const auto self = state.lock()) self->killed = true;
}

void TweenScheduler::Advance() {
    const FrameTime& time = Time();
    // Tweens made by a callback wait for the next frame, so one that restarts itself cannot hold this one up.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) tweens[i]->Advance(time);
    // Removal waits until the loop is done, so indices hold while callbacks run.
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

namespace tween {
namespace {

template <class T>
Tween Member(const Object& target, T& member, T to, float seconds) {
    return {target, seconds,
            [&member, to] { return [&member, to, from = member](float t) { member = Lerp(from, to, t); }; }};
}

/// Leads a member through offsets from its value and back, one swing after another, each weaker than the last.
Tween Swing(Node& node, Vec2& member, float seconds, int vibrations, const std::function<Vec2(int)>& offset) {
    // At least two swings, one out and one back.
    const int swings = std::max(2, int(float(vibrations) * seconds));
    std::vector<Vec2> stops(swings + 1, Vec2(0));
    // The first and last stops stay zero. With 5 swings, stops 1 to 4 are weighted 1, 0.8, 0.6 and
    // 0.4.
    for (int i = 1; i < swings; ++i) stops[i] = offset(i) * (1 - float(i - 1) / float(swings));
    const auto begin = [&member, stops, swings] {
        return [&member, stops, swings, rest = member](float t) {
            // At t = 1 the product equals `swings`, one past the last swing; the clamp makes that
            // the end of the last one, which is the rest value.
            const int swing = std::min(int(t * float(swings)), swings - 1);
            member =
                rest + Lerp(stops[swing], stops[swing + 1], Eased(Ease::OutQuad, t * float(swings) - float(swing)));
        };
    };
    // Linear, since each swing is already eased on its own.
    return Tween(node, seconds, begin).SetEase(Ease::Linear);
}

} // namespace

Tween Wait(const Object& target, float seconds) {
    return {target, seconds, nullptr};
}

Tween Value(const Object& target, float from, float to, float seconds, std::function<void(float)> set) {
    return {target, seconds, [=] { return [=](float t) { set(Lerp(from, to, t)); }; }};
}

Tween To(const Object& target, float& member, float to, float seconds) {
    return Member(target, member, to, seconds);
}

Tween Move(Node& node, Vec2 position, float seconds) {
    return {node, seconds, [&node, position] {
                return
                    [&node, position, from = node.Position()](float t) { node.SetPosition(Lerp(from, position, t)); };
            }};
}

Tween MoveLocal(Node& node, Vec2 at, float seconds) {
    return Member(node, node.at, at, seconds);
}

Tween Scale(Node& node, float scale, float seconds) {
    return Member(node, node.scale, Vec2(scale), seconds);
}

Tween PunchScale(Node& node, float amount, float seconds, int vibrations) {
    // Capturing by reference works because Swing calls this before it returns and keeps only the
    // stops.
    return Swing(node, node.scale, seconds, vibrations, [&](int i) { return Vec2(i % 2 ? amount : -amount); });
}

Tween Shake(Node& node, float strength, float seconds, int vibrations) {
    float degrees = CosmeticRng().Range(0.0f, 360.0f);
    return Swing(node, node.at, seconds, vibrations, [&](int) {
        // Each jolt points 90 to 270 degrees away from the one before.
        degrees += 180 + CosmeticRng().Range(-90.0f, 90.0f);
        return Affine::From(Vec2(0), degrees).x * strength;
    });
}

void KillAll(const Object& target) {
    // Only marks the tween, so the list keeps its size even when a callback calls this during
    // Advance.
    for (const auto& tween : AppLocal<TweenScheduler>().tweens)
        if (tween->steps.front().target == &target) tween->killed = true;
}

} // namespace tween
} // namespace engine
