/*
 * Turns the text of a score into the instruments and timed notes that Synthesize renders. Parser
 * goes through the source once, line by line: the first word picks the command, and names are
 * looked up among those already read, so a definition must come before its use. Patterns are kept
 * in steps and become notes in seconds when a track plays them. Checks that need the whole source,
 * such as equal track lengths in a loop, wait until the last line is read. A mistake ends the
 * parse through Fail, which throws with the line number.
 */
#include "engine/audio/SynthScore.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <span>
#include <stdexcept>
#include <utility>

namespace engine::synth {
namespace {

using Word = std::string_view;
using Words = std::span<const Word>;

constexpr int STEPS_PER_BEAT = 4;
constexpr int STEPS_PER_BAR = 16;
constexpr float SOFT_HIT_VOLUME = 0.5f;
/// Seconds. A sound is rendered whole before it plays, and one far longer would not fit in memory.
constexpr double LONGEST_SOUND = 600;

struct Range {
    float min, max;
};

constexpr Range FRACTION{0, 1};
constexpr Range SECONDS{0, 10};
constexpr Range RAMP_SECONDS{0.001f, 10}; // Anything shorter is heard as a click.
constexpr Range HERTZ{20, 16000};
constexpr Range SEMITONES{-60, 60};
// Limits both a note's length in steps and the repeats of a pattern in a track.
constexpr Range COUNT{1, 256};

// Ties a key to the Instrument field it fills, so that Set can handle the plain numbers with one
// lookup.
struct Setting {
    Word key;
    float Instrument::*field;
    Range range;
};

// A new numeric setting needs just a row here; wave and pitch are absent because Set reads them in
// other ways.
constexpr Setting SETTINGS[] = {
    {"volume", &Instrument::volume, {0.01f, 4}},
    {"duty", &Instrument::duty, {0.05f, 0.95f}},
    {"detune", &Instrument::detune, SEMITONES},
    {"fm", &Instrument::fm, {0, 20}},
    {"ratio", &Instrument::ratio, {0.1f, 20}},
    {"attack", &Instrument::attack, RAMP_SECONDS},
    {"decay", &Instrument::decay, RAMP_SECONDS},
    {"sustain", &Instrument::sustain, FRACTION},
    {"release", &Instrument::release, RAMP_SECONDS},
    {"slide", &Instrument::slide, SEMITONES},
    {"glide", &Instrument::glide, SECONDS},
    {"vibrato", &Instrument::vibrato, {0, 24}},
    {"tremolo", &Instrument::tremolo, FRACTION},
    {"rate", &Instrument::rate, {0.1f, 100}},
    {"lowpass", &Instrument::lowpass, HERTZ},
    {"sweep", &Instrument::sweep, HERTZ},
    {"resonance", &Instrument::resonance, {0, 0.95f}},
    {"highpass", &Instrument::highpass, HERTZ},
    {"drive", &Instrument::drive, {0, 20}},
    {"echo", &Instrument::echo, FRACTION},
};

constexpr std::pair<Word, Wave> WAVES[] = {
    {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square},
    {"saw", Wave::Saw},   {"noise", Wave::Noise},
};

/// The text before and after the first separator; the second half is empty when there is none.
std::pair<Word, Word> Cut(Word text, char separator) {
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == Word::npos ? Word() : text.substr(at + 1)};
}

/// The pieces between separators, without the empty ones.
std::vector<Word> Split(Word text, Word separators) {
    std::vector<Word> pieces;
    for (std::size_t start = text.find_first_not_of(separators); start != Word::npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        // For the last piece end is npos; substr cuts the oversized count to what is left, and the
        // next search from npos ends the loop.
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

/// Reads one source. Its words are views of that source, which outlives it.
class Parser {
public:
    explicit Parser(Word fileName) : fileName(fileName) {}

    Score Parse(Word source) {
        while (!source.empty()) {
            const auto [text, rest] = Cut(source, '\n');
            source = rest;
            ++line;
            // Dropping \r lets files with Windows line endings read the same.
            std::vector<Word> words = Split(text, " \t\r");
            // Only a word that begins with # opens a comment, since F#4 is a note.
            words.erase(std::ranges::find(words, '#', &Word::front), words.end());
            if (!words.empty()) ReadLine(words.front(), Words(words).subspan(1));
        }
        if (score.notes.empty()) Fail("sound", "has no notes");
        // Done last because the loop command may stand before the tracks it has to measure.
        if (loops) CloseLoop();
        // The score is moved out, so a Parser is good for one source.
        return std::move(score);
    }

private:
    // The step counts from the start of the pattern, so the same pattern can be played at any
    // place in a track.
    struct PatternNote {
        int step, steps;
        float pitch; ///< 0 for the instrument's own.
        float volume;
    };
    struct Pattern {
        std::vector<PatternNote> notes;
        int steps = 0;
    };
    /// How far an instrument's track has been written, and on which line last.
    struct Track {
        int steps = 0;
        int line = 0;
    };

    // The named commands receive the words with the name still in front, which is why their
    // readers begin at subspan(1).
    void ReadLine(Word command, Words words) {
        if (command == "tempo")
            ReadTempo(words);
        else if (command == "level")
            score.level = Number(command, Exactly(1, command, words)[0], {-40, -6});
        else if (command == "echo")
            ReadEcho(words);
        else if (command == "loop")
            ReadLoop(words);
        else if (command == "instrument")
            ReadInstrument(NameIn(command, words), words);
        else if (command == "pattern")
            ReadPattern(NameIn(command, words), words);
        else if (command == "track")
            ReadTrack(NameIn(command, words), words);
        else if (command == "tone")
            ReadTone(words);
        else
            Fail(command, "unknown command");
    }

    void ReadTempo(Words words) {
        // Play turns steps into seconds at once, so a later change of tempo would leave the notes
        // already written at the old speed.
        if (!tracks.empty()) Fail("tempo", "must come before the tracks");
        tempo = Number("tempo", Exactly(1, "tempo", words)[0], {30, 600});
    }

    void ReadLoop(Words words) {
        Exactly(0, "loop", words);
        loops = true;
    }

    void ReadEcho(Words words) {
        score.echoTime = Number("echo", Exactly(2, "echo", words)[0], {0.01f, 1});
        // Feedback below 1 makes the echoes die away, which RingingLength in Synth.cpp counts on:
        // at 0.8 it allows for 28 repeats, at 0 for one.
        score.echoFeedback = Number("echo", words[1], {0, 0.8f});
    }

    void ReadInstrument(Word name, Words words) {
        // The index is taken before the instrument is appended, so it is the place the new one
        // will get.
        if (!instruments.emplace(name, score.instruments.size()).second) Fail(name, "defined twice");
        Instrument& instrument = score.instruments.emplace_back();
        for (Word word : words.subspan(1)) Set(instrument, word);
    }

    void ReadTone(Words words) {
        Instrument instrument;
        if (!words.empty() && words.front().find('=') == Word::npos) {
            // A copy, so the settings that follow change this tone and not the named instrument.
            instrument = score.instruments[Find(instruments, words.front(), "instrument")];
            words = words.subspan(1);
        }
        // The tone's instrument is appended below without a name, so this index is its place and
        // no track can refer to it.
        Note note{.instrument = score.instruments.size(), .start = 0, .hold = 0.2f, .pitch = 0, .volume = 1};
        for (Word word : words) {
            const auto [key, value] = Cut(word, '=');
            if (key == "at")
                note.start = Number(key, value, SECONDS);
            else if (key == "hold")
                note.hold = Number(key, value, RAMP_SECONDS);
            else
                Set(instrument, word);
        }
        // Taken after the loop, since any of the words may have set the pitch.
        note.pitch = instrument.pitch;
        score.instruments.push_back(instrument);
        score.notes.push_back(note);
    }

    void Set(Instrument& instrument, Word assignment) const {
        const auto [key, value] = Cut(assignment, '=');
        if (key == "wave") {
            const auto* wave = std::ranges::find(WAVES, value, &std::pair<Word, Wave>::first);
            if (wave == std::end(WAVES)) Fail(key, fmt::format("'{}' is not a wave", value));
            instrument.wave = wave->second;
        } else if (key == "pitch") {
            // The first letter decides: pitch=A4 and pitch=440 both give 440 Hz.
            instrument.pitch = value.find_first_of("ABCDEFG") == 0 ? Pitch(key, value) : Number(key, value, HERTZ);
        } else {
            const auto* setting = std::ranges::find(SETTINGS, key, &Setting::key);
            if (setting == std::end(SETTINGS)) Fail(key, "unknown setting");
            instrument.*setting->field = Number(key, value, setting->range);
        }
    }

    void ReadPattern(Word name, Words words) {
        Pattern pattern;
        // A length holds until the next one is given: "C4:2 E4 G4:4" lasts 2 + 2 + 4 = 8 steps.
        int steps = 1;
        for (Word word : words.subspan(1)) {
            if (word == "|") {
                // A bar line takes no time and merely checks the count: after 18 steps it fails
                // with "step 2 of 16". A pattern without bar lines may have any length.
                if (const int over = pattern.steps % STEPS_PER_BAR)
                    Fail(name, fmt::format("bar line at step {} of {}", over, STEPS_PER_BAR));
                continue;
            }
            const auto [chord, length] = Cut(word, ':');
            // Comparing with the whole word tells "C4", which keeps the length, from "C4:", whose
            // empty length Number rejects.
            if (chord != word) steps = Number<int>(name, length, COUNT);
            if (chord == "x" || chord == "o") {
                pattern.notes.push_back({pattern.steps, steps, 0, chord == "x" ? 1 : SOFT_HIT_VOLUME});
            } else if (chord != ".") {
                // The notes of a chord such as C4+E4+G4 share one step and length, and time moves
                // on once for all of them.
                for (Word note : Split(chord, "+"))
                    pattern.notes.push_back({pattern.steps, steps, Pitch(name, note), 1});
            }
            pattern.steps += steps;
        }
        if (!patterns.emplace(name, std::move(pattern)).second) Fail(name, "defined twice");
    }

    void ReadTrack(Word name, Words words) {
        const std::size_t instrument = Find(instruments, name, "instrument");
        // A second track line for the same instrument finds the same entry and continues where the
        // first ended.
        Track& track = tracks[name];
        track.line = line;
        for (Word word : words.subspan(1)) {
            const auto [phrase, times] = Cut(word, '*');
            // "riff+12*4" splits into the pattern riff, the shift +12 and 4 repeats.
            const Word patternName = phrase.substr(0, phrase.find_first_of("+-"));
            const Word shift = phrase.substr(patternName.size());
            const Pattern& pattern = Find(patterns, patternName, "pattern");
            const float semitones = shift.empty() ? 0 : Number(word, shift, SEMITONES);
            for (int left = phrase == word ? 1 : Number<int>(word, times, COUNT); left > 0; --left) {
                Play(instrument, pattern, track.steps, semitones);
                track.steps += pattern.steps;
                // Checked after each repeat, so a large count fails before it can pile up notes.
                // At tempo 120 a 16-step bar lasts 2 seconds, so 300 bars just fit.
                if (Seconds(track.steps) > LONGEST_SOUND)
                    Fail(word, fmt::format("makes the track longer than the {:g} minutes that a sound may last",
                                           LONGEST_SOUND / 60));
            }
        }
    }

    void Play(std::size_t instrument, const Pattern& pattern, int firstStep, float semitones) {
        for (const PatternNote& note : pattern.notes) {
            // Hits written as x or o carry pitch 0 and sound at the instrument's own pitch; the
            // shift applies to them too.
            const float pitch = note.pitch > 0 ? note.pitch : score.instruments[instrument].pitch;
            score.notes.push_back({instrument, Seconds(firstStep + note.step), static_cast<float>(Seconds(note.steps)),
                                   pitch * std::exp2(semitones / 12), note.volume});
        }
    }

    void CloseLoop() {
        int steps = 0;
        for (const auto& [name, track] : tracks) steps = std::max(steps, track.steps);
        if (steps == 0) Fail("loop", "needs a track");
        for (const auto& [name, track] : tracks) {
            // Moves the reported line back to where this track was last written, since the parser
            // now stands at the end of the source.
            line = track.line;
            if (track.steps != steps) Fail(name, fmt::format("lasts {} steps of the loop's {}", track.steps, steps));
        }
        // Stays unset without the loop command, and Synthesize folds the tail over the start only
        // for a length above 0.
        score.loopLength = Seconds(steps);
    }

    // A step is a quarter of a beat: 60 / (120 * 4) = 0.125 seconds at tempo 120.
    double Seconds(int steps) const { return steps * 60.0 / (tempo * STEPS_PER_BEAT); }

    /// The frequency of a note such as C4, F#3 or Bb5.
    float Pitch(Word key, Word note) const {
        // The position in this string is the number of semitones above C, with blanks for the
        // black keys: F is 5, A is 9.
        const std::size_t letter = Word("C D EF G A B").find(note.front());
        const Word accidental = note.substr(1, note.size() - 2);
        // A lone letter such as "C" is its own last character, which gives 19 and fails the octave
        // check.
        const int octave = note.back() - '0';
        const int shift = (accidental == "#") - (accidental == "b");
        if (letter == Word::npos || octave < 0 || octave > 8 || (!accidental.empty() && shift == 0))
            Fail(key, fmt::format("'{}' is not a note", note));
        // F#3 gives -12 + 5 + 1 - 9 = -15, which is about 185 Hz.
        const int aboveA4 = (octave - 4) * 12 + static_cast<int>(letter) + shift - 9;
        return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
    }

    template <typename T = float>
    T Number(Word key, Word text, Range range) const {
        // from_chars takes a minus but no plus, so the plus of a shift such as +12 is removed
        // first.
        const Word digits = text.substr(text.starts_with('+'));
        T value{};
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        const bool whole = error == std::errc() && end == digits.data() + digits.size();
        // Written as a negated "in range" so that nan, which from_chars accepts for a float, fails
        // as well. For an int, "2.5" stops at the point and is not whole.
        if (!(whole && value >= static_cast<T>(range.min) && value <= static_cast<T>(range.max)))
            Fail(key, fmt::format("'{}' is not a number from {} to {}", text, range.min, range.max));
        return value;
    }

    template <typename T>
    const T& Find(const std::map<Word, T>& defined, Word name, Word kind) const {
        const auto found = defined.find(name);
        if (found == defined.end()) Fail(name, fmt::format("unknown {}", kind));
        return found->second;
    }

    Words Exactly(std::size_t count, Word command, Words words) const {
        if (words.size() != count) Fail(command, fmt::format("has {} values, not {}", words.size(), count));
        return words;
    }

    Word NameIn(Word command, Words words) const {
        // These characters have a meaning inside words: a pattern called a-b would be cut at the
        // minus in a track, and a name with = would look like a setting in a tone.
        if (words.empty() || words.front().find_first_of("=+-*:") != Word::npos) Fail(command, "needs a name");
        return words.front();
    }

    [[noreturn]] void Fail(Word key, std::string_view what) const {
        // An empty source fails before a line is counted, hence at least 1.
        throw std::runtime_error(fmt::format("{}:{}: {}: {}", fileName, std::max(line, 1), key, what));
    }

    Word fileName;
    int line = 0;
    float tempo = 120;
    bool loops = false;
    // Maps a name to an index and not a pointer, because score.instruments moves its elements as
    // it grows.
    std::map<Word, std::size_t> instruments;
    // The pattern "." is a bar of rest that tracks can use from the start; defining it again fails
    // like any other duplicate.
    std::map<Word, Pattern> patterns{{".", Pattern{{}, STEPS_PER_BAR}}};
    std::map<Word, Track> tracks;
    Score score;
};

} // namespace

Score ParseScore(std::string_view source, std::string_view fileName) {
    return Parser(fileName).Parse(source);
}

} // namespace engine::synth
