/*
 * Checks clip names against the data folder and makes their samples on first use. Load enters the
 * name in a table that belongs to the app; Samples relies on that entry, fills it once and hands
 * out the same samples afterwards.
 */
#include "engine/audio/Clip.h"

#include "engine/assets/DataFolder.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthScore.h"

namespace engine {
namespace {

/// Every clip known to exist, with its samples once they have been made.
struct KnownClips : std::map<std::string, platform::Samples> {};

std::string PathOf(const std::string& name) {
    return "audio/" + name + ".sound";
}

} // namespace

void Clip::Load(const Data& data) {
    name = data.Text();
    KnownClips& known = AppLocal<KnownClips>();
    if (!known.contains(name) && !GameData().Exists(PathOf(name))) data.Fail("no clip named " + name);
    // Leaves an existing entry alone, so loading a name again keeps the samples already made.
    known.try_emplace(name);
}

void Clip::CheckAll() {
    for (const std::string& name : GameData().List("audio", ".sound")) {
        const std::string path = PathOf(name);
        try {
            synth::ParseScore(GameData().ReadText(path).value_or(""), path);
        } catch (const DataError&) {
            throw;
        } catch (const std::exception& error) {
            throw DataError(error.what());
        }
    }
}

platform::Samples Clip::Samples() const {
    // A name that Load never entered makes at() throw std::out_of_range.
    platform::Samples& samples = AppLocal<KnownClips>().at(name);
    if (!samples) {
        const std::string path = PathOf(name);
        samples = std::make_shared<std::vector<std::int16_t>>(Synthesize(GameData().ReadText(path).value_or(""), path));
    }
    return samples;
}

} // namespace engine
