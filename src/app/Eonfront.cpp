#include "app/Eonfront.h"

#include "engine/assets/DataFolder.h"
#include "engine/scene/SceneTree.h"

namespace app {
namespace {

void PointServicesAt(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    engine::GameData().OverrideSettings(fmt::format("worldTimeHost: '{}'", url), "--services");
}

} // namespace

Eonfront::Eonfront(const Options& options, const platform::Services& frontEnd)
    : lock(options.profile), files(options.profile), preferences(options.profile), device(files),
      app(Wire(frontEnd), {options.data, options.seed}) {
    if (!options.services.empty()) PointServicesAt(options.services);
}

void Eonfront::Start() {
    engine::Scenes().LoadNow("Loading");
}

platform::Services Eonfront::Wire(platform::Services services) {
    services.images = &images;
    services.preferences = &preferences;
    services.http = &http;
    services.files = &files;
    services.device = &device;
    return services;
}

} // namespace app
