/*
 * Renders one note 32 samples at a time. RenderNote works out envelope, glide, vibrato and cutoff
 * once for each block, has one or two oscillators add their waves into it, passes it through the
 * low-pass, the drive and the high-pass, and last ramps the gain over it. Oscillators and filters
 * carry phase and state onwards, so blocks have to be made in order with the same objects.
 * Envelope and NoteDuration share one rule: at a sustain of 0 the hold is ignored.
 */
#include "engine/audio/SynthVoice.h"

#include "platform/Audio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine::synth {
namespace {

constexpr float RATE = platform::SAMPLE_RATE;
constexpr float PI = std::numbers::pi_v<float>;
constexpr float MAX_PHASE_STEP = 0.45f; // Just under half the sample rate.

/// Pitch, cutoff and envelope are worked out once for a block, which keeps the costly functions off each sample.
constexpr std::size_t BLOCK_SIZE = 32;
using Block = std::array<float, BLOCK_SIZE>;

/// Within 0.1% of sin(2 pi turns), for turns above -8.
float Sine(float turns) {
    // The cast to int truncates towards zero, so 8 is added first to make it a floor. A quarter
    // turn gives x = 0.5 and a parabola of 1, which the last line leaves at 1.
    const float shifted = turns + 8;
    const float x = 1 - 2 * (shifted - static_cast<float>(static_cast<int>(shifted)));
    const float parabola = 4 * x * (1 - std::abs(x));
    return parabola * (0.775f + 0.225f * std::abs(parabola));
}

float Wrap(float phase) {
    return phase >= 1 ? phase - 1 : phase;
}

/// A falling ramp with its jump rounded over two samples, or high notes would alias.
float Saw(float phase, float step) {
    const float ramp = 1 - 2 * phase;
    // Both corrections are 0 further than a step from the jump. At phase 0 `after` is 1 and takes
    // the ramp from 1 to 0; just before phase 1 `before` lifts it from -1 to 0.
    const float after = std::max(0.f, 1 - phase / step);
    const float before = std::max(0.f, 1 - (1 - phase) / step);
    return ramp - after * after + before * before;
}

class Oscillator {
public:
    Oscillator(const Instrument& instrument, float pitch)
        : instrument(instrument), noise(static_cast<std::uint32_t>(pitch * 1000) * 2654435761u | 1) {}

    void AddTo(Block& block, float pitch, float envelope) {
        const float step = std::min(pitch / RATE, MAX_PHASE_STEP);
        // From radians to turns, the unit of `phase`. Sine's range holds while this stays under 8
        // turns, an `fm` of about 50.
        const float depth = instrument.fm * envelope / (2 * PI);
        const float modulatorStep = std::min(step * instrument.ratio, MAX_PHASE_STEP);
        const auto add = [&](auto wave) {
            for (float& sample : block) {
                sample += wave();
                phase = Wrap(phase + step);
            }
        };
        switch (instrument.wave) {
        case Wave::Sine:
            return add([&] {
                const float offset = depth > 0 ? depth * Sine(modulator) : 0;
                modulator = Wrap(modulator + modulatorStep);
                return Sine(phase + offset);
            });
        case Wave::Triangle: return add([&] { return 4 * std::abs(phase - 0.5f) - 1; });
        // Two ramps a duty apart make a pulse with no offset.
        case Wave::Square: return add([&] { return Saw(phase, step) - Saw(Wrap(phase + instrument.duty), step); });
        case Wave::Saw: return add([&] { return Saw(phase, step); });
        case Wave::Noise: return add([&] { return Noise(); });
        }
    }

private:
    float Noise() {
        noise = noise * 1664525u + 1013904223u;
        // The upper 24 bits, which a float holds exactly, are scaled to -1 up to just under 1. The
        // low bits of such a generator repeat soonest, so they are dropped.
        return static_cast<float>(noise >> 8) / (1 << 23) - 1;
    }

    const Instrument& instrument;
    float phase = 0;
    float modulator = 0;
    std::uint32_t noise;
};

/// A two-pole state-variable filter, in the trapezoidal form that stays stable while its cutoff moves.
class Filter {
public:
    enum class Pass { Low, High };

    // A resonance of 0 gives a damping of 1.41, the flattest passband; towards 1 the damping nears
    // 0 and the cutoff rings.
    Filter(Pass pass, float resonance) : pass(pass), damping(std::numbers::sqrt2_v<float> * (1 - resonance)) {}

    void Apply(Block& block, float cutoff) {
        const float gain = std::tan(PI * cutoff / RATE);
        const float scale = 1 / (1 + gain * (gain + damping));
        for (float& sample : block) {
            const float band = scale * bandState + scale * gain * (sample - lowState);
            const float low = lowState + gain * band;
            bandState = 2 * band - bandState;
            lowState = 2 * low - lowState;
            sample = pass == Pass::Low ? low : sample - damping * band - low;
        }
    }

private:
    Pass pass;
    float damping;
    float bandState = 0;
    float lowState = 0;
};

// A straight attack, a cubic fall to the sustain level and a squared release, multiplied so that a
// release during the attack starts from the level reached. With attack 0.003, decay 0.2 and
// sustain 0, time 0.103 leaves `undecayed` at 0.5 and the level at 0.125.
float Envelope(const Instrument& instrument, float time, float hold) {
    const float undecayed = std::clamp(1 - (time - instrument.attack) / instrument.decay, 0.f, 1.f);
    const float held =
        std::min(time / instrument.attack, 1.f) * std::lerp(instrument.sustain, 1.f, undecayed * undecayed * undecayed);
    if (instrument.sustain == 0) return held;
    const float unreleased = std::clamp(1 - (time - hold) / instrument.release, 0.f, 1.f);
    return held * unreleased * unreleased;
}

} // namespace

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * platform::SAMPLE_RATE));
}

float NoteDuration(const Instrument& instrument, float hold) {
    return instrument.sustain == 0 ? instrument.attack + instrument.decay : hold + instrument.release;
}

std::vector<float> RenderNote(const Instrument& instrument, float pitch, float hold) {
    const float duration = NoteDuration(instrument, hold);
    const float glide = instrument.glide > 0 ? instrument.glide : duration;
    const float detunedPitch = pitch * std::exp2(instrument.detune / 12);
    Oscillator first(instrument, pitch);
    Oscillator second(instrument, detunedPitch);
    Filter lowpass(Filter::Pass::Low, instrument.resonance);
    Filter highpass(Filter::Pass::High, 0);

    std::vector<float> samples(SampleCount(duration));
    float gain = 0;
    for (std::size_t start = 0; start < samples.size(); start += BLOCK_SIZE) {
        // The block's end, since the gain slides towards this envelope across the block.
        const float time = static_cast<float>(start + BLOCK_SIZE) / RATE;
        const float envelope = Envelope(instrument, time, hold);
        const float glided = std::min(time / glide, 1.f);
        const float waver = Sine(time * instrument.rate);
        const float bend = std::exp2((instrument.slide * glided + instrument.vibrato * waver) / 12);

        Block block{};
        first.AddTo(block, pitch * bend, envelope);
        if (instrument.detune != 0) second.AddTo(block, detunedPitch * bend, envelope);
        if (instrument.lowpass > 0) {
            // Moves by equal ratios: from 800 to 200 hertz, half the glide gives 800 * 0.25^0.5 =
            // 400.
            const float swept = instrument.sweep > 0 ? std::pow(instrument.sweep / instrument.lowpass, glided) : 1;
            lowpass.Apply(block, instrument.lowpass * swept);
        }
        // Raises quiet samples most and leaves 1 at 1: with a drive of 1, 0.5 becomes 0.5 * 2 /
        // 1.5 = 0.67.
        if (instrument.drive > 0)
            for (float& sample : block) sample *= (1 + instrument.drive) / (1 + instrument.drive * std::abs(sample));
        if (instrument.highpass > 0) highpass.Apply(block, instrument.highpass);

        const float nextGain = instrument.volume * envelope * (1 - instrument.tremolo * (1 + waver) / 2);
        const float gainStep = (nextGain - gain) / BLOCK_SIZE;
        const std::size_t count = std::min(BLOCK_SIZE, samples.size() - start);
        // `gain` carries over to the next block, so the volume has no step, and no click, between
        // blocks.
        for (std::size_t i = 0; i < count; ++i, gain += gainStep) samples[start + i] = block[i] * gain;
    }
    return samples;
}

} // namespace engine::synth
