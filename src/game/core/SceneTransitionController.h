/// Loads scenes behind a fade to black, on real time. The black panel blocks input while it shows.
#pragma once

#include "game/core/Singleton.h"

namespace game {

class SceneTransitionController : public SingletonPersistent<SceneTransitionController> {
public:
    void Describe(Fields& fields) override;

    /// The callback runs once the new scene's controllers have started. Guard it if it holds a component.
    void LoadScene(const std::string& sceneName, Callback onLoadSceneComplete = {});
    void ShowBlackPanel() { StartRoutine(FadeThroughBlack()); }

private:
    Routine Transition(std::string sceneName, Callback onLoadSceneComplete);
    Routine FadeThroughBlack();
    Routine FadeOut();
    Routine FadeIn();

    Handle<CanvasGroup> loadSceneCanvasGroup;
};

} // namespace game
