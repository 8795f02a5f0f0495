/*
 * Fades one canvas group in and out around a scene load, or with no load at all. FadeOut covers
 * the screen and FadeIn uncovers it; each returns only when its fade's time is up, so a caller can
 * await them in turn. Waits and fades ignore the time scale, and so run on while the game is
 * paused at 0.
 */
#include "game/core/SceneTransitionController.h"

namespace game {
namespace {
constexpr float FADE_SECONDS = 0.3f;
constexpr float POLL_SECONDS = 0.01f;
} // namespace

void SceneTransitionController::Describe(Fields& fields) {
    fields.Required(NAMED(loadSceneCanvasGroup));
}

void SceneTransitionController::LoadScene(const std::string& sceneName, Callback onLoadSceneComplete) {
    StartRoutine(Transition(sceneName, std::move(onLoadSceneComplete)));
}

// The name is taken by value because the coroutine runs on after LoadScene's caller has returned,
// when a reference could dangle.
Routine SceneTransitionController::Transition(std::string sceneName, Callback onLoadSceneComplete) {
    co_await FadeOut();
    Scenes().Load(sceneName);
    while (Scenes().IsLoading()) co_await WaitRealtime(POLL_SECONDS);
    // Called while the screen is still black, so what it changes in the new scene is not seen
    // happening.
    if (onLoadSceneComplete) onLoadSceneComplete();
    co_await FadeIn();
}

// The panel is active for 1.2 seconds: 0.3 to darken, 0.3 black, 0.3 to clear and 0.3 clear.
Routine SceneTransitionController::FadeThroughBlack() {
    co_await FadeOut();
    co_await WaitRealtime(FADE_SECONDS); // Held black.
    loadSceneCanvasGroup->Fade(0, FADE_SECONDS).Unscaled();
    co_await WaitRealtime(FADE_SECONDS * 2); // Faded, then held clear while it still blocks input.
    loadSceneCanvasGroup->SetActive(false);
}

Routine SceneTransitionController::FadeOut() {
    loadSceneCanvasGroup->SetActive(true);
    loadSceneCanvasGroup->alpha = 0;
    loadSceneCanvasGroup->Fade(1, FADE_SECONDS).Unscaled();
    co_await WaitRealtime(FADE_SECONDS);
}

Routine SceneTransitionController::FadeIn() {
    loadSceneCanvasGroup->Fade(0, FADE_SECONDS).Unscaled();
    co_await WaitRealtime(FADE_SECONDS);
    // A panel at alpha 0 still blocks input until it is switched off.
    loadSceneCanvasGroup->SetActive(false);
}

} // namespace game
