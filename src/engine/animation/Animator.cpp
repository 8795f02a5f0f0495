/*
 * Moves, scales, turns and fades nodes by evaluating curves at the playing clip's time. Loading
 * resolves the tracks to their nodes, activation starts a clip, and each Animate step moves time
 * on, poses the nodes and then hands over to the next clip.
 */
#include "engine/animation/Animator.h"

#include "engine/assets/Fields.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Animator::Track::Describe(Fields& fields) {
    fields.Optional(NAMED(x, y, scale, scaleX, turn, alpha));
    node = fields.FindNode(fields.Source().key, fields.Source());
    group = node->GetComponent<CanvasGroup>();
    fields.Check(alpha.IsEmpty() || group, "alpha", "the node has no CanvasGroup");
}

void Animator::Sequence::Describe(Fields& fields) {
    fields.Within(0, LONGEST_SECONDS).Required(NAMED(length));
    fields.Required(NAMED(nodes));
    fields.Optional(NAMED(loop, next));
    fields.Check(length > 0, "length", "must be above 0");
}

void Animator::Describe(Fields& fields) {
    fields.Required(NAMED(clips));
    fields.Optional(NAMED(start, scaledTime));
    fields.Check(start.empty() || clips.contains(start), "start", "no such clip");
    for (const auto& [name, clip] : clips)
        fields.Check(clip.next.empty() || clips.contains(clip.next), "clips", "`next` names no clip");
    fields.Action("SetTrigger", &Animator::SetTrigger);
}

void Animator::OnActivated() {
    SetTrigger(start);
}

void Animator::SetTrigger(const std::string& name) {
    const auto clip = clips.find(name);
    if (clip == clips.end()) return;
    playing = &clip->second;
    time = 0;
    Pose();
}

void Animator::Animate() {
    if (!playing) return;
    time += scaledTime ? Time().delta : Time().unscaledDelta;
    // A looping clip wraps here, so its time stays below the length and the hand-over at the end
    // is not reached.
    if (playing->loop) time = std::fmod(time, playing->length);
    Pose();
    // Posing first lets the clip reach its last keys. `playing` is cleared before the trigger, so
    // a `next` without a clip ends playback with the nodes held there.
    if (time >= playing->length) SetTrigger(std::exchange(playing, nullptr)->next);
}

void Animator::Pose() {
    for (const auto& [name, track] : playing->nodes) {
        Node* node = track.node;
        if (!node) continue;
        const Vec2 offset(track.x.At(time), track.y.At(time));
        // Adds just the change since the last pose: with 4 applied before and 12 due now, `at`
        // grows by 8.
        node->at += offset - std::exchange(offsets.try_emplace(node, 0.0f).first->second, offset);
        if (!track.scale.IsEmpty()) node->SetScale(track.scale.At(time));
        node->scale.x = track.scaleX.At(time, node->scale.x);
        node->rotation = track.turn.At(time, node->rotation);
        if (track.group) track.group->alpha = track.alpha.At(time, track.group->alpha);
    }
}

} // namespace engine
