/*
 * Draws the mastery tiles and the panel for the selected node. MasteryNodeInfor reuses a
 * MasteryNodeObject as its preview, handing it the node before calling its Init. Nothing here
 * changes progress; MasteryState calls both Init methods again whenever it redraws the page.
 */
#include "game/mastery/MasteryNodeObject.h"

#include "engine/animation/Skeleton.h"
#include "game/core/DataController.h"
#include "game/mastery/MasteryButtons.h"
#include "game/mastery/MasteryNode.h"
#include "game/ui/UIStatus.h"

namespace game {
namespace {

constexpr float SHINE_SECONDS = 1.2f;

/// An empty text hides its row.
void ShowRow(Text& text, std::string content) {
    text.GetNode().Parent()->SetActive(!content.empty());
    text.SetText(std::move(content));
}

} // namespace

void MasteryNodeObject::Describe(Fields& fields) {
    // The node is optional because the preview tile receives its own at run time. Init
    // dereferences it, so it must be set by then.
    fields.Optional(NAMED(node, lines, shinyEffects));
    fields.Required(NAMED(nodeSelected, upgradingObject, button, backgroundImage, iconImage, levelText, maxLevelText));
    fields.Required(NAMED(defaultLevelBackgroundSprite, upgradedLevelBackgroundSprite, maxLevelBackgroundSprite,
                          notUnlockedBackgroundSprite));
    fields.Action("PlayShinyEffect", &MasteryNodeObject::PlayShinyEffect);
}

void MasteryNodeObject::Init() {
    backgroundImage->sprite = Background();
    iconImage->sprite = node->iconSprite;
    levelText->SetText(fmt::format("{}/{}", node->Level(), node->MaxLevel()));
    maxLevelText->SetActive(node->IsAtMaxLevel());
    upgradingObject->SetActive(node->IsUpgrading());
    for (UIStatus* line : lines) line->Init(node->ArePrerequisitesMet());
}

const Sprite& MasteryNodeObject::Background() const {
    // The order matters: a locked node gets the locked background whatever its level. For an open
    // node with a maximum of 5, level 0 is default, 1 to 4 are upgraded and 5 is max.
    if (!node->ArePrerequisitesMet()) return notUnlockedBackgroundSprite;
    if (node->Level() == 0) return defaultLevelBackgroundSprite;
    return node->IsAtMaxLevel() ? maxLevelBackgroundSprite : upgradedLevelBackgroundSprite;
}

void MasteryNodeObject::PlayShinyEffect() {
    tween::KillAll(*this);
    // Switching off first makes effects that are still shown activate anew.
    ShowShine(false);
    ShowShine(true);
    AfterRealtime(SHINE_SECONDS, [this] { ShowShine(false); });
}

void MasteryNodeObject::ShowShine(bool shown) const {
    for (Node* effect : shinyEffects) effect->SetActive(shown);
}

void MasteryNodeInfor::Describe(Fields& fields) {
    fields.Required(NAMED(inforGroupObject, counterTimeGroupObject, backgroundAnimation, masteryNodeObject));
    fields.Required(NAMED(counterTimeSlider, counterTimeText, costPreview));
    fields.Required(NAMED(upgradeDurationText, currentLevelInforText, nextLevelInforText));
}

void MasteryNodeInfor::Init(MasteryNode& node) {
    const bool upgrading = node.IsUpgrading();
    // Init runs on every redraw, so the animation is only played when it differs from the current
    // one; otherwise the loop would jump back to its start.
    if (backgroundAnimation->AnimationName(0) != (upgrading ? "idle_start" : "idle")) {
        if (upgrading)
            backgroundAnimation.Play<"idle_start">(0, true);
        else
            backgroundAnimation.Play<"idle">(0, true);
    }
    counterTimeGroupObject->SetActive(upgrading);
    inforGroupObject->SetActive(!upgrading);
    // During an upgrade the preview, duration and cost keep their former content, and they are
    // filled again at the first Init after it ends.
    if (!upgrading) {
        masteryNodeObject->node = &node;
        masteryNodeObject->Init();
        ShowRow(*upgradeDurationText, node.IsAtMaxLevel() ? "" : DATA->FormatTimeSecond(node.UpgradeDuration()));
        costPreview->Init(node);
    }
    // These rows are set in both cases. An unlocking node has one description, which appears as
    // the next level's text at level 0 and as the current one at level 1.
    ShowRow(*currentLevelInforText, node.CurrentLevelInforString());
    ShowRow(*nextLevelInforText, node.NextLevelInforString());
}

} // namespace game
