/// A sound or a piece of music: data/audio/<name>.sound, synthesised when it is first played.
#pragma once

#include "platform/Audio.h"

#include <string>

namespace engine {

class Data;

class Clip {
public:
    void Load(const Data& data);
    /// Reads the score of every clip in data/audio, so that a broken one stops the start-up even with no sound.
    static void CheckAll();

    explicit operator bool() const { return !name.empty(); }
    const std::string& Name() const { return name; }
    platform::Samples Samples() const;

private:
    std::string name;
};

} // namespace engine
