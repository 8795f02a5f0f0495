/// A sound or a piece of music: data/audio/<name>.sound, synthesised when it is first played.
#pragma once

#include "platform/Audio.h"

#include <string>

namespace engine {

class Data;

class Clip {
public:
    void Load(const Data& data);

    explicit operator bool() const { return !name.empty(); }
    const std::string& Name() const { return name; }
    platform::Samples Samples() const;

private:
    std::string name;
};

} // namespace engine
