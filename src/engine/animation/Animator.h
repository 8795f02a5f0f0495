/// Plays authored clips on the nodes below it, one at a time, on unscaled time unless told otherwise.
///
///     Animator:
///       start: Appear                # played on every activation
///       clips:
///         Appear: {length: 0.3, next: Bob, nodes: {Icon: {scale: [[0, 0], [0.3, 1, outBack]]}}}
///         Bob: {length: 1, loop: true, nodes: {Icon: {y: [[0, 0], [0.5, 12], [1, 0]]}}}
///
/// `x` and `y` are offsets; `scale`, `scaleX`, `turn` and `alpha` (of the node's CanvasGroup) are set outright.
#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

#include <map>

namespace engine {

class CanvasGroup;

class Animator : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;

    /// Plays the clip of that name from its start; a name without a clip does nothing.
    void SetTrigger(const std::string& name);

private:
    struct Track {
        void Describe(Fields& fields);

        Curve x, y, scale, scaleX, turn, alpha;
        Handle<Node> node;
        Handle<CanvasGroup> group;
    };

    struct Sequence {
        void Describe(Fields& fields);

        float length = 0;
        bool loop = false;
        std::string next;
        std::map<std::string, Track> nodes;
    };

    void Animate() override;
    void Pose();

    std::map<std::string, Sequence> clips;
    std::string start;
    bool scaledTime = false;

    const Sequence* playing = nullptr;
    float time = 0;
    std::map<Node*, Vec2> offsets; ///< What has been added to each node's `at`, so code may move the node meanwhile.
};

} // namespace engine
