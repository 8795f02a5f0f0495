#include "engine/audio/Synth.h"

#include "engine/audio/SynthScore.h"
#include "engine/audio/SynthVoice.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace engine {
namespace {

using namespace synth;

constexpr float PEAK_CEILING = 0.9f;
constexpr float INAUDIBLE_ECHO = 0.003f;
constexpr double LOUDNESS_WINDOW = 0.1; // Seconds.

/// The sum of the notes, and the part of it that is sent to the echo.
struct Mix {
    std::vector<float> dry;
    std::vector<float> send;
};

void Add(const std::vector<float>& samples, float volume, std::vector<float>& track, std::size_t start) {
    for (std::size_t i = 0; i < samples.size(); ++i) track[start + i] += samples[i] * volume;
}

/// Samples until the last note and its echoes have died away.
std::size_t RingingLength(const Score& score) {
    const double repeats = 1 + std::ceil(std::log(INAUDIBLE_ECHO) / std::log(score.echoFeedback));
    std::size_t length = SampleCount(score.loopLength);
    for (const Note& note : score.notes) {
        const Instrument& instrument = score.instruments[note.instrument];
        const double echoes = instrument.echo > 0 ? repeats * score.echoTime : 0;
        length = std::max(length, SampleCount(note.start) + SampleCount(NoteDuration(instrument, note.hold) + echoes));
    }
    return length;
}

Mix MixNotes(const Score& score) {
    // Music repeats a few dozen notes a thousand times, so equal notes are put in a row and rendered once.
    const auto sound = [](const Note& note) { return std::tuple(note.instrument, note.pitch, note.hold); };
    std::vector<Note> notes = score.notes;
    for (Note& note : notes)
        if (score.instruments[note.instrument].sustain == 0) note.hold = 0;
    std::ranges::stable_sort(notes, {}, sound);

    const std::size_t length = RingingLength(score);
    Mix mix{std::vector<float>(length), std::vector<float>(length)};
    std::vector<float> samples;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const Note& note = notes[i];
        const Instrument& instrument = score.instruments[note.instrument];
        if (i == 0 || sound(note) != sound(notes[i - 1])) samples = RenderNote(instrument, note.pitch, note.hold);
        Add(samples, note.volume, mix.dry, SampleCount(note.start));
        if (instrument.echo > 0) Add(samples, note.volume * instrument.echo, mix.send, SampleCount(note.start));
    }
    return mix;
}

std::vector<float> WithEcho(Mix mix, const Score& score) {
    const std::size_t delay = SampleCount(score.echoTime);
    for (std::size_t i = delay; i < mix.dry.size(); ++i) {
        const float echo = mix.send[i - delay];
        mix.dry[i] += echo;
        mix.send[i] += echo * score.echoFeedback;
    }
    return std::move(mix.dry);
}

/// Lays what rings past the loop's end over its start, so that the join cannot be heard.
void FoldLoop(std::vector<float>& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

/// The gain that brings the loudest window to the level, or as near as the peaks allow.
float GainFor(const std::vector<float>& samples, float level) {
    const std::size_t window = SampleCount(LOUDNESS_WINDOW);
    double energy = 0;
    double loudest = 0;
    float peak = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double entering = samples[i];
        const double leaving = i >= window ? samples[i - window] : 0;
        energy += entering * entering - leaving * leaving;
        loudest = std::max(loudest, energy);
        peak = std::max(peak, std::abs(samples[i]));
    }
    if (peak == 0) return 0;
    const auto rms = static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
    return std::min(std::pow(10.f, level / 20) / rms, PEAK_CEILING / peak);
}

} // namespace

std::vector<std::int16_t> Synthesize(std::string_view source, std::string_view fileName) {
    const Score score = ParseScore(source, fileName);
    std::vector<float> samples = WithEcho(MixNotes(score), score);
    if (score.loopLength > 0) FoldLoop(samples, SampleCount(score.loopLength));

    const float scale = GainFor(samples, score.level) * std::numeric_limits<std::int16_t>::max();
    std::vector<std::int16_t> output(samples.size());
    std::ranges::transform(samples, output.begin(),
                           [scale](float sample) { return static_cast<std::int16_t>(sample * scale); });
    return output;
}

} // namespace engine
