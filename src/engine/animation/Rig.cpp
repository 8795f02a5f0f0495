/*
 * Turns a rig's data into a list of bones and a table of animations, kept by name so that a second
 * request reads nothing. A rig's file is first merged with the chain of files it uses, then the
 * bones are put in order, and only then are the animations read, since their channels are stored
 * by bone index. Errors in the data are raised against the entry at fault.
 */
#include "engine/animation/Rig.h"

#include "engine/assets/DataFolder.h"
#include "engine/assets/Fields.h"

namespace engine {
namespace {

constexpr int DEEPEST_EXTENSION = 16;

struct LoadedRigs : std::map<std::string, Rig> {};

/// The rig's file laid over the one it uses.
Data RigFile(const Data& name, int depth = 0) {
    const Data* file = GameData().FindYaml("rigs/" + name.Text() + ".yaml");
    if (!file) name.Fail("no rig named " + name.text);
    // Counts the steps along `use`, which is how a loop of files ends: two files that use each
    // other fail at the 17th step.
    if (depth > DEEPEST_EXTENSION) name.Fail("extends itself");
    // A file that uses this one would otherwise be blamed for the bones that it lacks.
    if (!file->IsMap())
        file->Fail(file->IsNull() ? "empty, where a rig's bones and animations go" : "expected keys with values");
    Data own = *file;
    const Data use = own.Take("use");
    if (use.IsNull()) return own;
    Data base = RigFile(use, depth + 1);
    // The list built for the used file is kept, so the names add up along the chain, nearest file
    // first.
    const auto deeper = std::move(base.uses);
    base.Merge(own);
    base.uses = std::make_shared<const std::string>("rigs/" + use.text + ".yaml" + (deeper ? ", " + *deeper : ""));
    return base;
}

std::span<const Data> EntriesOf(Fields& fields, std::string_view key) {
    const Data* map = fields.Take(key);
    return map ? map->Entries() : std::span<const Data>();
}

} // namespace

void Rig::Channels::Describe(Fields& fields) {
    fields.Optional(NAMED(x, y, turn, scale, scaleX, scaleY, alpha));
}

BonePose Rig::Channels::Over(const BonePose& pose, float time) const {
    // The scale is replaced as a whole once any of its three curves has keys, with 1 for those
    // without: scale 2 and scaleX 0.5 give (1, 2).
    const bool scales = !scale.IsEmpty() || !scaleX.IsEmpty() || !scaleY.IsEmpty();
    return {{x.At(time, pose.offset.x), y.At(time, pose.offset.y)},
            turn.At(time, pose.turn),
            scales ? scale.At(time, 1) * Vec2(scaleX.At(time, 1), scaleY.At(time, 1)) : pose.scale,
            alpha.At(time, pose.alpha)};
}

const Rig& Rig::Named(const Data& name) {
    LoadedRigs& rigs = AppLocal<LoadedRigs>();
    const auto known = rigs.find(name.Text());
    // The Rig is built before it is inserted, so a load that throws leaves no entry behind. Map
    // entries stay put, which lets callers keep the reference.
    return (known != rigs.end() ? known : rigs.emplace(name.text, Rig(name)).first)->second;
}

const Rig& Rig::Named(const std::string& name) {
    return Named(Data::Parse(name, name));
}

Rig::Rig(const Data& reference) : name(reference.text) {
    const Data file = RigFile(reference);
    files = "rigs/" + name + ".yaml" + (file.uses ? ", or " + *file.uses + " that it uses" : "");
    Fields fields(file, nullptr);
    for (const Data& bone : EntriesOf(fields, "bones")) AddBone(bone, file.At("bones"), 0);
    for (const Data& animation : EntriesOf(fields, "animations"))
        if (!animation.IsNull()) animations.emplace(animation.key, ReadAnimation(animation));
    fields.RejectUnknownKeys();
}

int Rig::AddBone(const Data& bone, const Data& allBones, std::size_t depth) {
    if (const auto known = FindBone(bone.key)) return *known;
    // A chain of parents without a loop cannot be deeper than the number of bones, so going beyond
    // that means a loop.
    if (depth > allBones.items.size()) bone.Fail("is its own ancestor");
    std::optional<int> parent;
    if (!bone.IsNull()) {
        const Data* parentEntry = allBones.Find(bone.Text());
        if (!parentEntry) bone.Fail("no bone named " + bone.text);
        parent = AddBone(*parentEntry, allBones, depth + 1);
    }
    // Added after its parent, so a child listed first still gets the higher index.
    bones.push_back({bone.key, parent});
    return int(bones.size()) - 1;
}

Rig::Animation Rig::ReadAnimation(const Data& data) const {
    Animation animation{.name = data.key, .bones = std::vector<Channels>(bones.size())};
    Fields fields(data, nullptr);
    fields.Within(0, LONGEST_SECONDS).Required("length", animation.length);
    fields.Check(animation.length > 0, "length", "must be above 0");

    for (const Data& event : EntriesOf(fields, "events")) {
        if (event.IsNull()) continue;
        // A lone time is treated as a list of one.
        for (const Data& when : event.IsList() ? event.Items() : std::span(&event, 1)) {
            const float time = Read<float>(when);
            if (time < 0 || time > animation.length) when.Fail("is not within the animation's length");
            animation.events.push_back({time, event.key});
        }
    }
    // Events at the same time keep the order they were read in.
    std::ranges::stable_sort(animation.events, {}, &Event::time);

    for (const Data& channels : EntriesOf(fields, "bones")) {
        const auto bone = FindBone(channels.key);
        if (!bone) channels.Fail("no such bone");
        Read(channels, animation.bones[*bone]);
    }
    fields.RejectUnknownKeys();
    return animation;
}

std::optional<int> Rig::FindBone(std::string_view boneName) const {
    const auto bone = std::ranges::find(bones, boneName, &Bone::name);
    return bone == bones.end() ? std::nullopt : std::optional<int>(bone - bones.begin());
}

const Rig::Animation* Rig::FindAnimation(std::string_view animationName) const {
    const auto animation = animations.find(animationName);
    return animation == animations.end() ? nullptr : &animation->second;
}

} // namespace engine
