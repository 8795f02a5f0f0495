/// A number that changes with time. In data: keys of [time, value] or [time, value, ease], in order of time.
#pragma once

#include "engine/animation/Ease.h"

#include <vector>

namespace engine {

class Data;

class Curve {
public:
    void Load(const Data& data);

    bool IsEmpty() const { return keys.empty(); }
    /// Holds the first and last values beyond the keys; `rest` when there are none.
    float At(float time, float rest = 0) const;

private:
    struct Key {
        float time;
        float value;
        Ease ease = Ease::InOutSine; ///< Of the way into this key.
    };

    std::vector<Key> keys;
};

} // namespace engine
