/// Shared data objects, loaded once and kept for the whole process, so plain pointers to them are safe.
/// "items/coin" is the entry `coin` of data/assets/items.yaml; its `type` names the class and `use` extends another.
#pragma once

#include "engine/AppLocal.h"
#include "engine/assets/Data.h"
#include "engine/scene/Object.h"

namespace engine {

class Asset;

namespace detail {
/// From an asset's name, or from a whole entry written in place.
Asset& LoadAsset(const Data& reference);
} // namespace detail

class Asset : public Object {
public:
    /// Its entry as read, with what it extends laid under it: for a check that another file makes of it, so that the
    /// check can name the asset's own file and line.
    const Data& Source() const { return *source; }

private:
    friend Asset& detail::LoadAsset(const Data& reference);
    const Data* source = nullptr;
};

template <class T>
T& LoadAsset(const Data& reference) {
    T* asset = dynamic_cast<T*>(&detail::LoadAsset(reference));
    if (!asset) reference.Fail("expected a " + TypeName(typeid(T)));
    return *asset;
}

template <class T>
T& LoadAsset(const std::string& name) {
    return LoadAsset<T>(Data::Parse(name, name));
}

} // namespace engine
