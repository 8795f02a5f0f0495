/*
 * Steps a real App by hand on a virtual clock, with desktop files, preferences, device, images and
 * HTTP put in place of the front end's own services. Wait, Touch and Tap all come down to Frame,
 * which moves the clock on before it steps the app.
 */
#include "support/EngineTest.h"

#include "desktop/CurlHttp.h"
#include "desktop/LinuxDevice.h"
#include "desktop/ProfileFiles.h"
#include "desktop/SdlImages.h"
#include "desktop/SqlitePreferenceStore.h"
#include "engine/assets/DataFolder.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Template.h"

namespace support {

using namespace engine;
constexpr double FRAME = 1.0 / playtest::VirtualFrontEnd::FRAMES_PER_SECOND;

// The services hold plain pointers to these members, so this must outlive the App. `files` comes
// before `device`, which is built from it.
struct EngineTest::Desktop {
    explicit Desktop(const std::filesystem::path& profile) : files(profile), preferences(profile), device(files) {}

    desktop::ProfileFiles files;
    desktop::SqlitePreferenceStore preferences;
    desktop::LinuxDevice device;
    desktop::SdlImages images;
    desktop::CurlHttp http;
};

EngineTest::EngineTest() : services(frontEnd.Services()), desktop(std::make_unique<Desktop>(profile.path)) {
    services.files = &desktop->files;
    services.preferences = &desktop->preferences;
    services.device = &desktop->device;
    services.images = &desktop->images;
    services.http = &desktop->http;
    Restart();
}

EngineTest::~EngineTest() {
    // Members are destroyed in reverse order, which would take `desktop` away while the app still
    // pointed into it.
    app.reset();
}

void EngineTest::Restart() {
    // Assignment alone would build the new App while the old one still had the profile open.
    app.reset();
    app = std::make_unique<App>(services, AppOptions{EONFRONT_DATA_DIR, 1});
}

void EngineTest::Frame() {
    frontEnd.clock.Advance(FRAME);
    app->Step(float(FRAME));
}

void EngineTest::Wait(double seconds) {
    // Rounds to the nearest frame, so less than half a frame runs none.
    for (auto frames = std::llround(seconds / FRAME); frames > 0; --frames) Frame();
}

Node& EngineTest::Add(const std::string& yaml) {
    // The count carries on over a Restart, so no two calls in a test share a template name.
    const std::string name = fmt::format("test{}", ++added);
    GameData().Provide("templates/" + name + ".yaml", yaml);
    return Instantiate(*Template<Node>::Load(name), Scenes().SceneRoot());
}

void EngineTest::Touch(platform::InputEvent::Kind kind, Vec2 point) {
    const Vec2 inWindow = ScreenToWindow() * point;
    frontEnd.input.Push({kind, inWindow.x, inWindow.y});
    Frame();
}

void EngineTest::Tap(Vec2 point) {
    Touch(platform::InputEvent::Kind::PointerDown, point);
    Touch(platform::InputEvent::Kind::PointerUp, point);
}

} // namespace support
