/*
 * Shows the app's version, then runs the scene's load, the bar and the dots side by side. The bar
 * follows a clock, not the load's progress, and its end calls AllowActivation.
 */
#include "game/core/Loading.h"
#include "zelk/core/Utilities.h"

namespace game {
namespace {
constexpr float BAR_SECONDS = 4.5f;
constexpr float DOT_SECONDS = 0.3f;
constexpr int DOT_CYCLES = 5;
} // namespace

void Loading::Describe(Fields& fields) {
    fields.Required(NAMED(loadingSlider, loadingText, versionText));
}

void Loading::BeginLoading() {
    versionText->SetParameter("x", zelk::Utilities::Utils::GetAppVersion());
    LoadScene("Game");
    StartRoutine(SetLoadingText(DOT_SECONDS));
}

void Loading::LoadScene(const std::string& sceneName) {
    // Reading the scene takes a moment, so this screen is drawn first.
    AfterRealtime(0.05f, [sceneName] { Scenes().Load(sceneName, true); });
    loadingSlider->TweenValue(1, BAR_SECONDS).ThenCall(this, [] { Scenes().AllowActivation(); }).Unscaled();
}

Routine Loading::SetLoadingText(float timeDelay) {
    // 5 cycles of 3 steps at 0.3 seconds last 4.5 seconds, as long as the bar, so the three
    // constants change together.
    for (int step = 0; step < DOT_CYCLES * 3; ++step) {
        // Steps 0, 1 and 2 give one, two and three dots, and step 3 starts again at one.
        loadingText->SetParameter("x", std::string(step % 3 + 1, '.'));
        co_await WaitRealtime(timeDelay);
    }
}

} // namespace game
