/*
 * Turns sound sources into samples with Synthesize and measures the result, since the samples
 * themselves are not written down here. Loudness and Frequency reduce an excerpt to one number,
 * with which the tests check the shipped sounds and a short tune whose notes are known. A loop is
 * compared with the same piece played four times, and faulty sources must throw an exact message.
 */
#include "engine/audio/Synth.h"
#include "platform/Audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

namespace {

using engine::Synthesize;
using Samples = std::vector<std::int16_t>;
using Excerpt = std::span<const std::int16_t>;

constexpr std::size_t SECOND = platform::SAMPLE_RATE;
constexpr std::size_t TENTH = SECOND / 10;

/// Decibels below full scale of the loudest tenth of a second.
double Loudness(Excerpt samples) {
    // Windows of a tenth of a second start every quarter of that length, so a loud moment is not
    // split between two of them. The sum is divided by a whole window even at the end, where fewer
    // samples are left, so a short rest is not overrated. A steady 3277 gives about -20.
    double loudest = 0;
    for (std::size_t start = 0; start < samples.size(); start += TENTH / 4) {
        double energy = 0;
        for (double sample : samples.subspan(start, std::min(TENTH, samples.size() - start))) energy += sample * sample;
        loudest = std::max(loudest, energy);
    }
    return 20 * std::log10(std::sqrt(loudest / TENTH) / 32767);
}

// Counts the steps from below zero to zero or above, one for each period of a simple wave, and
// scales them to a second. Silence gives 0. Over 0.8 s one miscounted period shifts the result by
// 1.25 Hz, which the tolerance of 2 below allows.
double Frequency(Excerpt samples) {
    int rises = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return rises * static_cast<double>(SECOND) / static_cast<double>(samples.size());
}

TEST(Synth, EveryShippedSoundIsLevelUnclippedAndEndsWithoutAClick) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(EONFRONT_DATA_DIR "/audio")) {
        if (entry.path().extension() != ".sound") continue;
        SCOPED_TRACE(entry.path());
        ++count;
        std::ostringstream source;
        source << std::ifstream(entry.path()).rdbuf();
        const Samples samples = Synthesize(source.str(), entry.path().string());

        EXPECT_NEAR(Loudness(samples), -19, 6.5);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Negating the lowest sample yields an int, so even -32768 has a positive counterpart
        // here.
        EXPECT_LT(std::max<int>(-lowest, highest), 30000);
        if (entry.path().parent_path().filename() == "music") {
            EXPECT_NEAR(static_cast<double>(samples.size()) / SECOND, 45, 15);
            // Music repeats, so its last sample has to lead into its first without a jump; the
            // other sounds must start and end near silence instead.
            EXPECT_NEAR(samples.back(), samples.front(), 600);
        } else {
            EXPECT_LT(samples.size(), 6 * SECOND);
            EXPECT_EQ(samples.front(), 0);
            EXPECT_NEAR(samples.back(), 0, 50);
        }
    }
    // Without this, a folder that holds no .sound file would pass.
    EXPECT_GT(count, 0);
}

TEST(Synth, ATrackPlaysItsPatternsInTimeInTuneAndAtTheLevel) {
    const Samples samples = Synthesize("tempo 60\nlevel -12\n"
                                       "instrument flute sustain=1 release=0.01\n"
                                       "pattern tune A4:4 . F#4 # a second each\n"
                                       "track flute tune\ntrack flute tune-12*2",
                                       "tune");
    // The length in A4:4 carries over to the rest and to F#4, and at tempo 60 four steps last a
    // second. The first track fills three seconds; the second plays the tune twice, 12 semitones
    // lower, which halves 440 to 220 and 370 to 185. The excerpts skip a tenth of a second at both
    // ends of a note.
    const double expected[] = {440, 0, 370, 220, 0, 185, 220, 0, 185};
    ASSERT_EQ(samples.size() / SECOND, std::size(expected));
    for (std::size_t beat = 0; beat < std::size(expected); ++beat)
        EXPECT_NEAR(Frequency(Excerpt(samples).subspan(beat * SECOND + TENTH, 8 * TENTH)), expected[beat], 2) << beat;
    EXPECT_NEAR(Loudness(samples), -12, 0.1);
}

TEST(Synth, ALoopSoundsLikeTheMiddleOfThePiecePlayedOverAndOver) {
    const std::string piece = "echo 0.2 0.4\ninstrument gong wave=noise decay=1 echo=0.5\npattern late .:14 x:2\n";
    const Samples loop = Synthesize(piece + "loop\ntrack gong late", "loop");
    const Samples repeated = Synthesize(piece + "track gong late*4", "repeated");
    ASSERT_EQ(loop.size(), 2 * SECOND);
    // The note sits in the last 2 of 16 steps, so its decay and echo run past the end and must
    // come back at the loop's start. The third of the four repeats is compared, as the tails of
    // two earlier ones already sound in it.
    for (std::size_t i = 0; i < loop.size(); ++i) ASSERT_NEAR(loop[i], repeated[2 * loop.size() + i], 8) << i;
}

TEST(Synth, AMistakeIsReportedWithItsFileLineAndKey) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "f:1: sound: has no notes"},
        {"# A comment\n\ntune", "f:3: tune: unknown command"},
        {"tempo", "f:1: tempo: has 0 values, not 1"},
        {"tempo 90x", "f:1: tempo: '90x' is not a number from 30 to 600"},
        {"tone decay=0", "f:1: decay: '0' is not a number from 0.001 to 10"},
        {"tone echo=nan", "f:1: echo: 'nan' is not a number from 0 to 1"},
        {"tone colour=1", "f:1: colour: unknown setting"},
        {"tone wave=round", "f:1: wave: 'round' is not a wave"},
        {"tone pitch=C", "f:1: pitch: 'C' is not a note"},
        {"tone bell", "f:1: bell: unknown instrument"},
        {"instrument wave=saw", "f:1: instrument: needs a name"},
        {"instrument a\ninstrument a", "f:2: a: defined twice"},
        {"pattern p C4+H4", "f:1: p: 'H4' is not a note"},
        {"pattern p C4:0", "f:1: p: '0' is not a number from 1 to 256"},
        {"pattern p C4:4 D4 E4 | F4", "f:1: p: bar line at step 12 of 16"},
        {"instrument a\ntrack a p", "f:2: p: unknown pattern"},
        {"instrument a\ntrack a .\ntempo 90", "f:3: tempo: must come before the tracks"},
        {"tone\nloop", "f:2: loop: needs a track"},
        {"loop\ninstrument a\ninstrument b\npattern p x:8\ntrack a p\ntrack b p*2",
         "f:5: a: lasts 8 steps of the loop's 16"},
    };
    for (const auto& [source, message] : cases) {
        try {
            Synthesize(source, "f");
            ADD_FAILURE() << "accepted: " << source;
        } catch (const std::runtime_error& error) {
            // The message is a std::string, so the texts are compared and not two pointers.
            EXPECT_EQ(error.what(), message);
        }
    }
}

} // namespace
