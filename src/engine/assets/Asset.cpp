#include "engine/assets/Asset.h"

#include "engine/Types.h"
#include "engine/assets/DataFolder.h"
#include "engine/assets/Fields.h"

#include <unordered_map>

namespace engine {
namespace {

constexpr int DEEPEST_EXTENSION = 16;

struct LoadedAsset {
    Data entry; ///< Kept, since assets and templates written in place are known by their address.
    std::unique_ptr<Asset> asset;
};

struct LoadedAssets : std::unordered_map<const Data*, LoadedAsset> {};

const Data& EntryOf(const Data& reference) {
    if (reference.IsMap()) return reference;
    const std::string& name = reference.Text();
    const std::size_t slash = name.rfind('/');
    const Data* file = GameData().FindYaml("assets/" + name.substr(0, slash) + ".yaml");
    if (file) file->Entries(); // A file that is not a map is its own fault, not that of whoever names an asset in it.
    const Data* entry = file ? file->Find(name.substr(slash + 1)) : nullptr;
    if (!entry) reference.Fail("no asset named " + name);
    return *entry;
}

Data Extended(Data entry, int depth = 0) {
    const Data use = entry.Take("use");
    if (use.IsNull()) return entry;
    if (depth > DEEPEST_EXTENSION) use.Fail("extends itself");
    Data base = Extended(EntryOf(use), depth + 1);
    base.Merge(entry);
    base.key = entry.key;
    return base;
}

} // namespace

Asset& detail::LoadAsset(const Data& reference) {
    const Data& source = EntryOf(reference);
    LoadedAsset& loaded = AppLocal<LoadedAssets>()[&source];
    if (loaded.asset) return *loaded.asset;

    loaded.entry = Extended(source);
    const Data typeName = loaded.entry.At("type");
    loaded.entry.Take("type");
    const TypeInfo* type = Types().Find(typeName.Text());
    std::unique_ptr<Object> object = type && type->create ? type->create() : nullptr;
    if (!dynamic_cast<Asset*>(object.get())) typeName.Fail("no asset class named " + typeName.text);
    // Known before its fields are read, so assets may refer to each other.
    loaded.asset.reset(static_cast<Asset*>(object.release()));
    loaded.asset->source = &loaded.entry;
    Fields::Bind(*loaded.asset, loaded.entry, nullptr);
    return *loaded.asset;
}

} // namespace engine
