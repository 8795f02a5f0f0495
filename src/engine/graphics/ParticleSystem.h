/// A burst or a stream of small sprites, in the field or under a Canvas. It plays from the start on each activation.
/// A frame only moves its clock: particles are made when they are first drawn, and their flight is a formula of age.
/// Lengths are pixels. A range is [least, most] or one number. docs/field.md lists the keys.
#pragma once

#include "engine/animation/Curve.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Component.h"

namespace engine {

class ParticleSystem : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void Draw(Painter& painter) override;

    /// Starts afresh, without the particles that it had.
    void Play();
    /// Emits no more; the particles live out their lives.
    void Stop() { stoppedAt = std::min(stoppedAt, clock); }

    float duration = 1; ///< Seconds of emission, or between the bursts of one that loops. Above 0.
    Vec2 lifetime{1};   ///< Range, seconds.
    Color color;

private:
    struct Particle {
        double birth;
        float lifetime;
        Vec2 start, velocity;
        float size, turn, spin;
        Affine emitter; ///< Where the node was at its birth.
    };

    void Animate() override;
    /// Makes `count` particles at each multiple of `interval` that has come since `done` of them had.
    void EmitDue(std::int64_t& done, double interval, int count, const Affine& emitter);
    void Emit(double birth, Affine emitter);
    void DrawParticle(const Painter& painter, const Particle& particle) const;

    Sprite sprite;
    int burst = 0;
    float rate = 0; ///< Particles a second.
    bool loop = false;
    Vec2 area{0};  ///< The width and height of the ellipse that they start in.
    Vec2 speed{0}; ///< Range.
    float direction = 90;
    float spread = 360; ///< The whole angle about the direction.
    float gravity = 0;  ///< Downwards.
    float drag = 0;     ///< The launch speed falls to 37% in 1 / drag seconds.
    Vec2 size{1};       ///< Range, times the sprite's own.
    Vec2 turn{0};       ///< Range, at birth.
    Vec2 spin{0};       ///< Range, degrees a second.
    Curve sizeOverLife, alphaOverLife;
    std::optional<Color> endColor;
    bool additive = false;
    bool worldSpace = false;        ///< Whether particles stay behind when the node moves on.
    std::optional<bool> scaledTime; ///< Unless set: true in the field, false under a Canvas.

    bool scaled = true;
    double clock = 0; ///< Seconds since Play.
    double stoppedAt = 0;
    std::int64_t burstsDone = 0, streamDone = 0;
    std::optional<Vec2> drawnAt;
    double drawnClock = 0;
    std::vector<Particle> particles;
};

} // namespace engine
