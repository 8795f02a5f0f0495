/// The bones and animations of data/rigs/NAME.yaml, shared by every figure that moves that way.
#pragma once

#include "engine/Math.h"
#include "engine/animation/Curve.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Fields;

/// How a bone differs from the figure as it is drawn, about its joint.
struct BonePose {
    Vec2 offset{0}; ///< Pixels.
    float turn = 0;
    Vec2 scale{1};
    float alpha = 1;
};

class Rig {
public:
    struct Bone {
        std::string name;
        std::optional<int> parent;
    };

    struct Channels {
        void Describe(Fields& fields);
        /// `pose` with the channels that have keys replaced.
        BonePose Over(const BonePose& pose, float time) const;

        Curve x, y, turn, scale, scaleX, scaleY, alpha;
    };

    struct Event {
        float time;
        std::string name;
    };

    struct Animation {
        std::string name;
        float length = 0;
        std::vector<Event> events;   ///< In order of time.
        std::vector<Channels> bones; ///< One for each of the rig's.
    };

    /// Loaded once and kept for the whole process.
    static const Rig& Named(const Data& name);
    static const Rig& Named(const std::string& name);

    const std::string& Name() const { return name; }
    /// Where its animations are written: "rigs/bow.yaml, or rigs/biped.yaml that it uses".
    const std::string& Files() const { return files; }
    /// Parents come before their children.
    const std::vector<Bone>& Bones() const { return bones; }
    std::optional<int> FindBone(std::string_view boneName) const;
    const Animation* FindAnimation(std::string_view animationName) const;

private:
    explicit Rig(const Data& reference);
    int AddBone(const Data& bone, const Data& allBones, std::size_t depth);
    Animation ReadAnimation(const Data& data) const;

    std::string name;
    std::string files;
    std::vector<Bone> bones;
    std::map<std::string, Animation, std::less<>> animations;
};

} // namespace engine
