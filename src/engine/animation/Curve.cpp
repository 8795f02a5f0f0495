/*
 * Reads keys from data in checked order and blends between the two around a time.
 */
#include "engine/animation/Curve.h"

#include "engine/assets/Fields.h"

namespace engine {

void Curve::Load(const Data& data) {
    keys.clear();
    for (const Data& entry : data.Items()) {
        const auto parts = entry.Items();
        if (parts.size() < 2 || parts.size() > 3) entry.Fail("a key is [time, value] or [time, value, ease]");
        Key key{Read<float>(parts[0]), Read<float>(parts[1])};
        if (parts.size() == 3) key.ease = Read<Ease>(parts[2]);
        if (!keys.empty() && key.time < keys.back().time) entry.Fail("keys must be in order of time");
        keys.push_back(key);
    }
}

float Curve::At(float time, float rest) const {
    if (keys.empty()) return rest;
    // Finds the first key strictly later than `time`, so the divisor below is above 0 even when
    // keys share a time. With keys [0, 0], [1, 5], [1, 9], time 1 gives 9: a jump.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

} // namespace engine
