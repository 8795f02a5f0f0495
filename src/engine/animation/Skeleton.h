/// A cut-out figure moved by a rig, in the field or under a Canvas. A frame only moves time on and raises events;
/// the pose is worked out when it is drawn. docs/field.md says how figures and rigs are made.
///
///     Skeleton: {figure: fighters/archer@red, rig: bow, animation: idle}
#pragma once

#include "engine/animation/Rig.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Component.h"

namespace engine {

template <std::size_t N>
struct AnimationName;
template <AnimationName...>
class Puppet;

/// One playing of an animation.
struct TrackEntry {
    const std::string& Name() const { return animation->name; }

    const Rig::Animation* animation = nullptr;
    bool loop = false;
    float timeScale = 1;
    float time = 0;
};

class Skeleton : public Component {
public:
    /// A higher track overrides the channels that its animation has keys for.
    static constexpr int TRACK_COUNT = 2;

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Draw(Painter& painter) override;

    /// What plays on the track or has ended there; empty when nothing has.
    std::string_view AnimationName(int track) const;
    /// For the Describe of another component: fails the load, naming the rig, unless it has that animation. Asked
    /// before this one is bound, it checks once the rig is known.
    void RequireAnimation(const Fields& fields, std::string_view name) const;

    bool HasSkin(std::string_view name) const;

    /// Listeners may change the animation, and deactivate, despawn or destroy the owner.
    Signal<const TrackEntry&, const std::string&> onEvent;
    /// At the end of an animation, and of each round of a looping one.
    Signal<const TrackEntry&> onComplete;

    std::string skin; ///< Shows the parts that name it, beside those that are in every skin.
    Color color;
    float flash = 0; ///< How far the figure is washed white, 0 to 1.
    float timeScale = 1;

private:
    /// Code plays through a Puppet, which has the rig checked for every name it may play.
    template <::engine::AnimationName...>
    friend class Puppet;

    /// Plays from the start, fading over from what played, which raises nothing more. One that does not loop holds its
    /// last pose. The entry is the track's own: set its time scale, but do not keep it. An unknown name throws.
    TrackEntry& SetAnimation(int track, std::string_view name, bool loop);
    /// Fails naming the rig's file and the place that asks for the animation.
    [[noreturn]] void FailWithout(std::string_view name, const Data& where) const;

    /// An animation asked for before the rig was known, and the data that asked.
    struct Demand {
        std::string name;
        std::shared_ptr<const std::string> file;
        int line;
    };
    mutable std::vector<Demand> demands;

    struct Track {
        TrackEntry entry;
        std::size_t nextEvent = 0;
        bool ended = false;
        TrackEntry fading; ///< What played before, held where it was.
        float fadeLeft = 0;
        unsigned plays = 0; ///< Counts its entries, to notice when a listener replaces one.
    };

    struct PlacedBone {
        Affine transform;
        float alpha = 1;
    };

    struct Binding;

    void Animate() override;
    void Advance(Track& track, float seconds);
    const Binding& Bind(const Fields& fields) const;
    void Rewind();
    void RewindIfRespawned();
    BonePose PoseOf(int bone) const;
    void PlaceBones();

    Sprite figure;
    const Rig* rig = nullptr;
    const Binding* binding = nullptr;
    TrackEntry starting;
    float fadeTime = 0.1f;
    std::optional<bool> scaledTime; ///< Unless set: true in the field, false under a Canvas.

    std::array<Track, TRACK_COUNT> tracks;
    Life<Skeleton> life;   ///< The one that the tracks belong to.
    bool directed = false; ///< Whether code has set an animation in this life.
    bool advanced = false; ///< Whether time has passed since the last rewind, so that there is a pose to fade from.
    bool scaled = true;

    std::vector<PlacedBone> placed;
};

} // namespace engine
