/*
 * Emits sprites in bursts, in a steady stream or both, and places each by a formula of its age
 * instead of moving it step by step. Animate only advances the clock; Draw makes the births that
 * have fallen due, records where the emitter stood, drops the dead and draws the rest. Particles
 * therefore keep just their starting values. Play starts it all over.
 */
#include "engine/graphics/ParticleSystem.h"

#include "engine/Random.h"
#include "engine/assets/Fields.h"
#include "engine/graphics/Renderer.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
/// Particles in one burst, or made in a second: far more would stall the frame.
constexpr double LARGEST_BURST = 1e4;

float Within(Vec2 range) {
    return CosmeticRng().Range(range.x, range.y);
}

Vec2 Towards(float degrees) {
    return Affine::From(Vec2(0), degrees).x;
}

} // namespace

void ParticleSystem::Describe(Fields& fields) {
    fields.Required(NAMED(sprite));
    fields.Within(0, LARGEST_BURST).Optional(NAMED(burst, rate));
    fields.Within(0, LONGEST_SECONDS).Optional(NAMED(duration, lifetime));
    fields.Within(0, LAYOUT_REACH).Optional(NAMED(area));
    fields.Within(-LAYOUT_REACH, LAYOUT_REACH).Optional(NAMED(speed, gravity));
    fields.Free().Optional(NAMED(direction, turn, spin));
    fields.Within(0, 360).Optional(NAMED(spread));
    fields.Within(0, LARGEST_FACTOR).Optional(NAMED(drag, size));
    fields.Optional(NAMED(loop, sizeOverLife, alphaOverLife, color, endColor, additive));
    fields.Optional(NAMED(worldSpace, scaledTime));
    // Blamed on the rate where one is written, which may come from the file of a template that uses this one.
    fields.Check(burst > 0 || rate > 0, fields.Source().Find("rate") ? "rate" : "burst",
                 "needs a `burst` or a `rate` above 0");
    fields.Check(duration > 0, "duration", "must be above 0");
    fields.Check(lifetime.x > 0 && lifetime.x <= lifetime.y, "lifetime", "must be above 0, the least first");
    fields.Action("Play", &ParticleSystem::Play);
}

void ParticleSystem::OnActivated() {
    scaled = UsesScaledTime(GetNode(), scaledTime);
    Play();
}

void ParticleSystem::Play() {
    clock = 0;
    stoppedAt = std::numeric_limits<double>::infinity();
    burstsDone = streamDone = 0;
    // Forgotten so that the first births aren't strung out from where the emitter last stood.
    drawnAt.reset();
    particles.clear();
}

void ParticleSystem::Animate() {
    clock += scaled ? Time().delta : Time().unscaledDelta;
}

// `done` counts emissions so far, each born at done * interval. After a long gap it jumps ahead:
// at clock 10, with a longest life of 2 and an interval of 0.5, it goes on from 16, the birth at
// 8.
void ParticleSystem::EmitDue(std::int64_t& done, double interval, int count, const Affine& emitter) {
    // Those that were born and died unseen are never made.
    done = std::max(done, std::int64_t((clock - lifetime.y) / interval));
    const double end = loop ? stoppedAt : std::min<double>(stoppedAt, duration);
    // Strictly before the end, so a burst that doesn't loop, whose interval is the duration, fires
    // at 0 alone.
    for (; done * interval <= clock && done * interval < end; ++done)
        for (int i = 0; i < count; ++i) Emit(done * interval, emitter);
}

void ParticleSystem::Emit(double birth, Affine emitter) {
    // Births between two draws are spread along the emitter's path, or a fast one would leave
    // clumps.
    if (drawnAt && clock > drawnClock)
        emitter.origin = Lerp(*drawnAt, emitter.origin, float((birth - drawnClock) / (clock - drawnClock)));
    const Vec2 side = Towards(Within({0, 360})), heading = Towards(direction + spread * Within({-0.5f, 0.5f}));
    // The square root spreads starts evenly over the ellipse: a quarter of them fall within half
    // the radius, which holds a quarter of the area.
    particles.push_back({birth, Within(lifetime), side * std::sqrt(Within({0, 1})) * area / 2.0f,
                         heading * Within(speed), Within(size), Within(turn), Within(spin), emitter});
}

void ParticleSystem::Draw(Painter& painter) {
    const Affine emitter = worldSpace ? GetNode().WorldTransform() : Affine();
    if (burst > 0) EmitDue(burstsDone, duration, burst, emitter);
    if (rate > 0) EmitDue(streamDone, 1.0 / rate, 1, emitter);
    drawnAt = emitter.origin;
    drawnClock = clock;

    std::erase_if(particles, [&](const Particle& particle) { return clock - particle.birth >= particle.lifetime; });
    const Painter space = worldSpace ? painter.InWorld() : painter;
    for (const Particle& particle : particles) DrawParticle(space, particle);
}

void ParticleSystem::DrawParticle(const Painter& painter, const Particle& particle) const {
    const float age = float(clock - particle.birth), lived = age / particle.lifetime;
    // The distance covered while speed fades as exp(-drag * age): a drag of 2 carries a particle
    // at most half as far as its speed would in a second. Without drag the formula would divide by
    // 0.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const Affine placement =
        Affine::From(particle.start + particle.velocity * coasted, particle.turn + particle.spin * age,
                     Vec2(particle.size * sizeOverLife.At(lived, 1)));
    Affine fallen = particle.emitter;
    // Applied outside the emitter's own transform, so in world space a turned emitter doesn't tilt
    // the fall; the last division turns pixels into units.
    fallen.origin.y -= gravity * age * age / 2 / painter.PixelsPerUnit();

    const Color tint = Color::Mix(color, endColor.value_or(color), lived);
    painter.Within(fallen).DrawSprite(sprite, placement,
                                      {.color = tint.WithAlpha(tint.a * alphaOverLife.At(lived, 1)),
                                       .blend = additive ? platform::Blend::Add : platform::Blend::Normal});
}

} // namespace engine
