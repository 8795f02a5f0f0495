/// The first screen: a progress bar of fixed length, behind which "Game" is loaded.
#pragma once

#include "game/core/GameComponent.h"

namespace game {

class Loading : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void Start() override { BeginLoading(); }

private:
    void BeginLoading();
    void LoadScene(const std::string& sceneName);
    Routine SetLoadingText(float timeDelay);

    Handle<Slider> loadingSlider;
    Handle<Text> loadingText;
    Handle<Text> versionText;
};

} // namespace game
