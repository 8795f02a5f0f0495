/// The strip of the survival event's phases, which shows a page of them at a time.
#pragma once

#include "game/core/GameComponent.h"

namespace game {

class SurvivalEventPhaseNode : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void UpdateStatus(bool completed, bool current, bool boss);

    Handle<Text> waveIdText;

private:
    Sprite normalWave, bossWave;
    Handle<Image> backgroundImage;
    Color waveIdColor, completedWaveIdColor;
    float currentScale = 1; ///< Of the node of the current phase.
};

class SurvivalEventPhaseProgressBar : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void Init();
    /// At the start, and when a phase has been cleared but is still the current one.
    void UpdateNodes();

private:
    int nodeAmountCanView = 1;
    float nodesDistance = 0;
    Handle<Node> barRectTransform; ///< It scrolls; the first node is at its origin.
    Handle<Node> nodesTransform;
    Handle<Slider> progressSlider;
    Template<SurvivalEventPhaseNode> nodeTemplate;
    std::vector<Handle<SurvivalEventPhaseNode>> nodes;
};

} // namespace game
