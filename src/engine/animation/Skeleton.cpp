/*
 * Plays rig animations on a figure made of sprite parts. Loading ties parts to bones and readies
 * the starting animation; after that Animate only advances the clocks of the tracks and raises
 * their events, while Draw computes poses from those clocks, places the bones and paints the
 * parts. Tracks are laid over each other in order, and a replaced animation stays frozen in its
 * track until the fade from it is over. Setting an animation needs a bound rig, and `life` decides
 * whether the tracks must be rewound first.
 */
#include "engine/animation/Skeleton.h"

#include "engine/assets/Fields.h"
#include "engine/graphics/Renderer.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// From 350 to 10 degrees the remainder is -20, so the turn runs from -10 to 10 rather than back
// through 180.
BonePose Mix(const BonePose& from, const BonePose& to, float t) {
    // The short way round, or a wheel would spin back.
    const float turn = to.turn + std::remainder(from.turn - to.turn, 360.0f) * (1 - t);
    return {Lerp(from.offset, to.offset, t), turn, Lerp(from.scale, to.scale, t), Lerp(from.alpha, to.alpha, t)};
}

BonePose Over(const BonePose& pose, const TrackEntry& entry, int bone) {
    return entry.animation ? entry.animation->bones[bone].Over(pose, entry.time) : pose;
}

bool NamesSkin(const SpritePart& part, std::string_view skin) {
    return std::ranges::find(part.skins, skin) != part.skins.end();
}

} // namespace

/// How one figure hangs on one rig.
struct Skeleton::Binding {
    std::vector<std::optional<int>> boneOfPart; ///< None for a part without a name, which stays still.
    std::vector<std::optional<Vec2>> joints;    ///< By bone; none for the origin.
};

void Skeleton::Describe(Fields& fields) {
    if (!fields.IsBinding()) return;
    std::string animation;
    bool loop = true;
    fields.Required(NAMED(figure));
    fields.Optional(NAMED(animation, loop, skin, color, scaledTime));
    fields.Within(0, LARGEST_FACTOR).Optional(NAMED(timeScale));
    fields.Within(0, LONGEST_SECONDS).Optional(NAMED(fadeTime));
    fields.Take("rig");
    rig = &Rig::Named(fields.Source().At("rig"));
    binding = &Bind(fields);
    starting = {rig->FindAnimation(animation), loop};
    if (!animation.empty() && !starting.animation) FailWithout(animation, fields.Source().At("animation"));
    for (const Demand& demand : std::exchange(demands, {})) {
        Data where;
        where.file = demand.file;
        where.line = demand.line;
        if (!rig->FindAnimation(demand.name)) FailWithout(demand.name, where);
    }
    fields.Check(skin.empty() || HasSkin(skin), "skin", "the figure has no such skin");
    Rewind();
}

const Skeleton::Binding& Skeleton::Bind(const Fields& fields) const {
    // Shared by all figures with the same rig and sprite name. Entries of a std::map do not move,
    // so `binding` can point at one.
    auto& bindings = AppLocal<std::map<std::pair<const Rig*, std::string>, Binding>>();
    const std::pair key(rig, figure.Name());
    if (const auto known = bindings.find(key); known != bindings.end()) return known->second;

    Binding made{.joints = std::vector<std::optional<Vec2>>(rig->Bones().size())};
    for (const SpritePart& part : figure.Parts()) {
        // One entry for every part, with a bone or without, as Draw looks it up by the part's
        // index.
        const auto bone = made.boneOfPart.emplace_back(rig->FindBone(part.bone));
        fields.Check(
            bone || part.bone.empty(), "figure",
            fmt::format("{} has a part on the bone {}, which the rig {} lacks", figure.Name(), part.bone, rig->Name()));
        // The first part on a bone sets the joint it turns about; later parts on that bone do not
        // move it.
        if (bone && !made.joints[*bone]) made.joints[*bone] = part.pivot;
    }
    return bindings[key] = std::move(made);
}

void Skeleton::RequireAnimation(const Fields& fields, std::string_view name) const {
    if (!fields.IsBinding()) return;
    if (!rig)
        demands.push_back({std::string(name), fields.Source().file, fields.Source().line});
    else if (!rig->FindAnimation(name))
        FailWithout(name, fields.Source());
}

void Skeleton::FailWithout(std::string_view name, const Data& where) const {
    throw DataError(fmt::format("{}: no animation named {}, which {}:{} plays", rig->Files(), name,
                                where.file ? *where.file : "?", where.line));
}

bool Skeleton::HasSkin(std::string_view name) const {
    return std::ranges::any_of(figure.Parts(), [&](const SpritePart& part) { return NamesSkin(part, name); });
}

void Skeleton::OnActivated() {
    scaled = UsesScaledTime(GetNode(), scaledTime);
    RewindIfRespawned();
}

void Skeleton::OnDeactivated() {
    if (!directed) Rewind();
}

void Skeleton::Rewind() {
    // The count goes on rather than back to 0, or Advance could take the fresh entry for the one
    // it was playing.
    for (Track& track : tracks) track = {.plays = track.plays + 1};
    tracks[0].entry = starting;
    life = this;
    directed = advanced = false;
}

void Skeleton::RewindIfRespawned() {
    if (!life) Rewind();
}

TrackEntry& Skeleton::SetAnimation(int index, std::string_view name, bool loop) {
    const Rig::Animation* animation = rig->FindAnimation(name);
    if (!animation) throw DataError(fmt::format("{}: no animation named {}", rig->Files(), name));
    // Must come before `directed` is set, as rewinding clears it.
    RewindIfRespawned();
    directed = true;

    Track& track = tracks.at(index);
    // An entry that is replaced in the frame it was set in has never been seen: the fade goes on from the one before.
    const bool unseen = track.fadeLeft == fadeTime;
    // The new value is built from the old track before it is assigned. With no time passed since a
    // rewind, or while inactive, the fade is 0 and the animation shows at once.
    track = {.entry = {animation, loop},
             .fading = unseen ? track.fading : track.entry,
             .fadeLeft = advanced && IsActive() ? fadeTime : 0,
             .plays = track.plays + 1};
    return track.entry;
}

std::string_view Skeleton::AnimationName(int track) const {
    const TrackEntry& entry = tracks.at(track).entry;
    return entry.animation ? entry.Name() : std::string_view();
}

void Skeleton::Animate() {
    const float seconds = (scaled ? Time().delta : Time().unscaledDelta) * timeScale;
    // While time stands still nothing is raised, not even an event at time 0.
    if (seconds <= 0) return;
    advanced = true;
    // Activity is checked again for each track, since a listener on the first may have deactivated
    // the owner.
    for (Track& track : tracks)
        if (track.entry.animation && IsActive()) Advance(track, seconds * track.entry.timeScale);
}

void Skeleton::Advance(Track& track, float seconds) {
    track.fadeLeft = std::max(track.fadeLeft - seconds, 0.0f);
    TrackEntry& entry = track.entry;
    const Rig::Animation& animation = *entry.animation;
    if (!track.ended) entry.time += seconds;

    const auto reached = [&](float time) { return entry.time + TIME_TOLERANCE >= time; };
    // Listeners get a copy of the entry, so that one which replaces it does not mislead the next.
    for (const unsigned play = track.plays; track.plays == play && !track.ended && IsActive();) {
        // Events come before the end they share a time with, and `nextEvent` moves on before the
        // listener runs.
        if (track.nextEvent < animation.events.size() && reached(animation.events[track.nextEvent].time)) {
            onEvent.Emit(TrackEntry(entry), animation.events[track.nextEvent++].name);
        } else if (reached(animation.length)) {
            // Keeps the overshoot: a loop of length 1 at time 1.3 goes on at 0.3, and the next
            // passes raise the events up to there.
            entry.time = entry.loop ? entry.time - animation.length : animation.length;
            track.ended = !entry.loop;
            track.nextEvent = 0;
            onComplete.Emit(TrackEntry(entry));
        } else {
            break;
        }
    }
}

BonePose Skeleton::PoseOf(int bone) const {
    BonePose pose;
    for (const Track& track : tracks) {
        const BonePose own = Over(pose, track.entry, bone);
        // A fade of 0.1 with 0.025 left shows three quarters of the new pose. An empty `fading`
        // yields the pose of the tracks below, and with `fadeTime` 0 the division is not reached.
        pose = track.fadeLeft > 0 ? Mix(Over(pose, track.fading, bone), own, 1 - track.fadeLeft / fadeTime) : own;
    }
    return pose;
}

void Skeleton::PlaceBones() {
    placed.resize(rig->Bones().size());
    for (int bone = 0; bone < std::ssize(placed); ++bone) {
        const BonePose pose = PoseOf(bone);
        const Vec2 joint = binding->joints[bone].value_or(Vec2(0));
        // Read right to left: the joint goes to the origin, the bone is scaled and turned there,
        // then it goes back with the offset added.
        const Affine local = Affine::From(joint + pose.offset, pose.turn, pose.scale) * Affine::From(-joint);
        const std::optional<int> parent = rig->Bones()[bone].parent;
        // Parents have lower indices, so the parent's value for this frame is already in place.
        const PlacedBone above = parent ? placed[*parent] : PlacedBone();
        placed[bone] = {above.transform * local, above.alpha * pose.alpha};
    }
}

void Skeleton::Draw(Painter& painter) {
    PlaceBones();
    const std::vector<SpritePart>& parts = figure.Parts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i].skins.empty() && !NamesSkin(parts[i], skin)) continue;
        const std::optional<int> index = binding->boneOfPart[i];
        const PlacedBone bone = index ? placed[*index] : PlacedBone();
        painter.DrawSprite(parts[i].sprite, bone.transform,
                           {.color = color.WithAlpha(color.a * bone.alpha), .flash = flash});
    }
}

} // namespace engine
