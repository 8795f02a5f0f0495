/*
 * Runs the mastery page: it picks a tile, starts, shortens and finishes upgrades, and redraws
 * everything through UpdateUI. The saved start time in the node is the source of truth, while the
 * countdown routine only displays it and triggers Complete. Starting an upgrade saves the start
 * and then launches the countdown; skipping moves that start back and launches it again. Paid and
 * free actions share the same steps after payment.
 */
#include "game/mastery/MasteryState.h"

#include "engine/ui/ScrollView.h"
#include "game/ads/AdsController.h"
#include "game/core/AudioController.h"
#include "game/core/DataController.h"
#include "game/core/TimeController.h"
#include "game/items/Resource.h"
#include "game/mastery/MasteryButtons.h"
#include "game/mastery/MasteryNode.h"
#include "game/mastery/MasteryNodeObject.h"
#include "game/stats/ModifierController.h"

namespace game {

void MasteryState::Describe(Fields& fields) {
    State::Describe(fields);
    fields.Required(NAMED(nodeObjects, nodeObjectsGroupScrollRect, masteryNodeInfor));
    fields.Within(-LAYOUT_REACH, LAYOUT_REACH).Required(NAMED(focusOffset));
    fields.Check(!nodeObjects.empty(), "nodeObjects", "at least one is needed");
    fields.Required(NAMED(upgradingObject, maxLevelObject, maxPreviousMasteriesObject));
    fields.Required(NAMED(upgradeLevelButton, skipTimeButton, completeUpgradeButton));
    fields.Action("OnClickNode", &MasteryState::OnClickNode);
    fields.Action("OnClickUpgradeNode", &MasteryState::OnClickUpgradeNode);
    fields.Action("OnClickSkipTime", &MasteryState::OnClickSkipTime);
    fields.Action("OnClickCompleteUpgrade", &MasteryState::OnClickCompleteUpgrade);
    fields.Action("OnClickUpgradeNodeFree", &MasteryState::OnClickUpgradeNodeFree);
    fields.Action("OnClickCompleteUpgradeFree", &MasteryState::OnClickCompleteUpgradeFree);
}

void MasteryState::OnShown() {
    MasteryNodeObject* upgrading = UpgradingTile();
    MasteryNodeObject& selection = upgrading ? *upgrading : DefaultTile();
    if (upgrading) {
        const std::int64_t remaining = selection.node->SecondsLeft();
        // An upgrade of 600 seconds reopened after 400 resumes with 200 left. Reopened after 700
        // it has -100 left and is completed here, before UpdateUI draws the new level.
        remaining > 0 ? StartCounterTime(selection, remaining) : selection.node->OnUpgradeLevel();
    }
    UpdateUI(selection);
    Utilities::FocusOnItemInScrollRect(*nodeObjectsGroupScrollRect, selection.GetNode(), focusOffset);
    // Comes after a possible level gain, since MasteryModifier sums the values at the saved
    // levels.
    MODIFIER_CONTROLLER->CheckModifierChanges();
}

MasteryNodeObject* MasteryState::UpgradingTile() const {
    for (MasteryNodeObject* tile : nodeObjects)
        if (tile->node->IsUpgrading()) return tile;
    return nullptr;
}

MasteryNodeObject& MasteryState::DefaultTile() const {
    for (MasteryNodeObject* tile : nodeObjects)
        if (!tile->node->IsAtMaxLevel()) return *tile;
    // Reached when every node is at its maximum. Describe demands at least one tile, so front is
    // valid.
    return *nodeObjects.front();
}

bool MasteryState::CanUpgradeLevel(const MasteryNode& node) const {
    const ItemStack* cost = node.ResourceRequireToUpgrade();
    // A null cost means that the level is free. UpgradingTile also counts this node itself, so a
    // running upgrade cannot be started twice.
    return !node.IsAtMaxLevel() && node.ArePrerequisitesMet() && !UpgradingTile() && (!cost || cost->IsAffordable());
}

void MasteryState::SetUpgradeStatus(const MasteryNode& node) {
    // Exactly one situation is shown: maximum level, prerequisites missing, another node
    // upgrading, ready to upgrade, or this node upgrading. The last one shows both the skip and
    // the complete button.
    const bool below = !node.IsAtMaxLevel(), open = below && node.ArePrerequisitesMet();
    const bool self = node.IsUpgrading(), any = UpgradingTile();
    maxLevelObject->SetActive(!below);
    maxPreviousMasteriesObject->SetActive(below && !open);
    upgradingObject->SetActive(open && any && !self);
    upgradeLevelButton->SetActive(open && !any);
    skipTimeButton->SetActive(open && self);
    completeUpgradeButton->SetActive(open && self);
}

void MasteryState::UpdateUI(MasteryNodeObject& tile) {
    // The buttons act on the selection, so it must be the node that the panel shows.
    currentMasteryNodeObject = tile;
    SetUpgradeStatus(*tile.node);
    masteryNodeInfor->Init(*tile.node);
    upgradeLevelButton->Init(*tile.node);
    skipTimeButton->Init();
    completeUpgradeButton->Init(tile);
    // All tiles are redrawn, not just the selected one, because a node that reaches its maximum
    // can open others and change their lines.
    for (MasteryNodeObject* other : nodeObjects) {
        other->Init();
        other->nodeSelected->SetActive(other == &tile);
    }
}

void MasteryState::OnClickNode(MasteryNodeObject& tile) {
    if (&tile != currentMasteryNodeObject) UpdateUI(tile);
}

void MasteryState::OnClickUpgradeNode() {
    const MasteryNode& node = *currentMasteryNodeObject->node;
    // The check belongs here because OnClickUpgradeNodeFree starts the upgrade without any check
    // of its own.
    if (!CanUpgradeLevel(node)) return;
    if (const ItemStack* cost = node.ResourceRequireToUpgrade()) cost->item->Spend(cost->Amount(), nullptr, "");
    OnClickUpgradeNodeFree();
}

void MasteryState::OnClickUpgradeNodeFree() {
    MasteryNodeObject& tile = *currentMasteryNodeObject;
    AUDIO->PlaySfx(upgradeLevelButton->upgradeSfx);
    // The start must be saved before the countdown and the redraw, as completeUpgradeButton sets a
    // price only while the node is upgrading.
    tile.node->SetUpgradeTime(TIME_CONTROLLER->GetDateTimeNow());
    StartCounterTime(tile, tile.node->UpgradeDuration());
    UpdateUI(tile);
}

void MasteryState::OnClickCompleteUpgrade() {
    // Null once the countdown has stopped, so a late click after completion neither spends nor
    // raises the level.
    MasteryNodeObject* tile = CountingTile();
    if (!tile) return;
    tile->node->resourceRequireToComplete->Spend(completeUpgradeButton->resourceAmount, nullptr, "");
    Complete(*tile);
}

void MasteryState::OnClickCompleteUpgradeFree() {
    if (MasteryNodeObject* tile = CountingTile()) Complete(*tile);
}

void MasteryState::OnClickSkipTime() {
    MasteryNodeObject* tile = CountingTile();
    if (!tile || skipTimeButton->AdsAmount() == 0) return;
    ADS->ShowRewardedAd({}, Guard(this, [this, tile] { SkipTime(*tile); }), "skip_time_mastery");
}

void MasteryState::SkipTime(MasteryNodeObject& tile) {
    MasteryNode& node = *tile.node;
    // The countdown may have completed it while the ad was showing.
    if (!node.IsUpgrading()) return;
    // The skip is counted here rather than at the click, so an ad that brings no reward, or comes
    // after the upgrade has finished, uses none.
    skipTimeButton->SetAdsAmount(skipTimeButton->AdsAmount() - 1);
    const std::int64_t skipped = skipTimeButton->secondsSkipped;
    if (node.SecondsLeft() <= skipped) return Complete(tile);
    // Moving the start back lengthens the elapsed time. With 3000 seconds left and 1800 skipped,
    // 1200 remain; with 1500 left, the line above completes the node instead.
    node.SetUpgradeTime(node.UpgradeTime() - std::chrono::seconds(skipped));
    // The running countdown still aims at the old end, so it has to be replaced.
    StartCounterTime(tile, node.SecondsLeft());
    UpdateUI(tile);
}

void MasteryState::StartCounterTime(MasteryNodeObject& tile, std::int64_t duration) {
    StopCounterTime();
    counterTimeRoutine = StartRoutine(CounterTime(tile, duration));
}

Routine MasteryState::CounterTime(Handle<MasteryNodeObject> tile, std::int64_t duration) {
    const auto show = [this, tile](std::int64_t secondsLeft) {
        masteryNodeInfor->counterTimeText->SetText(DATA->FormatTimeSecond(secondsLeft));
        completeUpgradeButton->Init(*tile);
        // Set anew each second, so that the bar is right after time spent in the background.
        const auto whole = float(std::max<std::int64_t>(tile->node->UpgradeDuration(), 1));
        Slider& bar = *masteryNodeInfor->counterTimeSlider;
        // With 150 of 600 seconds elapsed, the bar starts at 0.25 and glides to 1 over the
        // remaining 450.
        bar.SetValue(float(tile->node->SecondsElapsed()) / whole);
        bar.TweenValue(1, float(secondsLeft)).SetEase(Ease::Linear).Unscaled();
    };
    Routine countDown = CountDown(TIME_CONTROLLER->GetDateTimeNow() + std::chrono::seconds(duration), show);
    co_await countDown;
    // One that began with no time left is completed when the page is next shown.
    if (duration > 0) Complete(*tile);
}

void MasteryState::Complete(MasteryNodeObject& tile) {
    // Stopping first makes CountingTile null, so no further click or countdown can complete the
    // node again. The level must rise before the modifiers are checked and the page is redrawn,
    // since both read it. UpdateUI also selects this tile, even if the player had moved to
    // another.
    StopCounterTime();
    tile.node->OnUpgradeLevel();
    tile.PlayShinyEffect();
    MODIFIER_CONTROLLER->CheckModifierChanges();
    UpdateUI(tile);
}

} // namespace game
