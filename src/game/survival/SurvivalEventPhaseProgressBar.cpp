/*
 * Builds and moves the strip that shows how far the event has come. Init makes one numbered node
 * for each phase and sizes the slider to match, then hands over to UpdateNodes, which reads the
 * controller's currentPhase, moves the slider, scrolls by pages and restyles the nodes.
 */
#include "game/survival/SurvivalEventPhaseProgressBar.h"

#include "game/survival/SurvivalEventController.h"

namespace game {
namespace {
constexpr float STRIP_EASE_SECONDS = 1;
/// Nodes of the strip in view at once: each is drawn.
constexpr double LARGEST_VIEW = 1000;
} // namespace

void SurvivalEventPhaseNode::Describe(Fields& fields) {
    fields.Required(NAMED(normalWave, bossWave, backgroundImage, waveIdText, waveIdColor, completedWaveIdColor));
    fields.Above(0, LARGEST_FACTOR).Required(NAMED(currentScale));
}

void SurvivalEventPhaseNode::UpdateStatus(bool completed, bool current, bool boss) {
    backgroundImage->sprite = boss ? bossWave : normalWave;
    backgroundImage->grey = completed;
    waveIdText->color = completed ? completedWaveIdColor : waveIdColor;
    // Tweens just the nodes whose scale has to change, as UpdateNodes calls this for the whole
    // strip each time.
    if (const float scale = current ? currentScale : 1; GetNode().scale.x != scale)
        tween::Scale(GetNode(), scale, STRIP_EASE_SECONDS);
}

void SurvivalEventPhaseProgressBar::Describe(Fields& fields) {
    // Must be at least 1, as UpdateNodes takes a remainder by it.
    fields.Within(1, LARGEST_VIEW).Required(NAMED(nodeAmountCanView));
    fields.Within(-LAYOUT_REACH, LAYOUT_REACH).Required(NAMED(nodesDistance));
    fields.Required(NAMED(barRectTransform, nodesTransform, progressSlider, nodeTemplate));
}

void SurvivalEventPhaseProgressBar::Init() {
    nodes.clear();
    nodesTransform->DestroyChildren();
    const int count = SURVIVAL_EVENT->PhaseCount();
    for (int i = 0; i < count; ++i) {
        SurvivalEventPhaseNode& node = Instantiate(*nodeTemplate, *nodesTransform);
        node.GetNode().at.x = nodesDistance * float(i);
        node.waveIdText->SetText(std::to_string(i + 1));
        nodes.emplace_back(node);
    }
    // There is one gap fewer than nodes, so that value i of the slider lies at node i: 12 nodes at
    // a distance of 100 make a length of 1100 and a largest value of 11.
    progressSlider->GetNode().size.x = nodesDistance * float(count - 1);
    progressSlider->SetMaxValue(float(count - 1));
    progressSlider->SetValue(0);
    UpdateNodes();
}

void SurvivalEventPhaseProgressBar::UpdateNodes() {
    const int phase = SURVIVAL_EVENT->currentPhase, count = int(nodes.size());
    if (progressSlider->Value() < float(phase)) progressSlider->TweenValue(float(phase), STRIP_EASE_SECONDS);

    const Vec2 at = barRectTransform->at;
    // Scrolls when the last node of a page is cleared. With 5 in view, a distance of 100 and 12
    // phases, phase 4 moves the bar from 0 to -500, and phase 9 moves it by the 2 nodes left, to
    // -700. The first test stops a repeat: at -500, phase 4 no longer passes it.
    if (at.x > nodesDistance * float(1 - phase) && (phase + 1) % nodeAmountCanView == 0) {
        const int step = std::min(nodeAmountCanView, count - 1 - phase);
        tween::MoveLocal(*barRectTransform, {at.x - nodesDistance * float(step), at.y}, STRIP_EASE_SECONDS);
    }
    for (int i = 0; i < count; ++i) nodes[i]->UpdateStatus(i < phase, i == phase, SURVIVAL_EVENT->IsBossPhase(i));
}

} // namespace game
