/// The mastery page. One node upgrades at a time; its saved start carries the upgrade while the page is closed, and
/// it completes by the page's countdown or when the page is next shown.
#pragma once

#include "game/ui/State.h"

namespace engine {
class ScrollView;
}

namespace game {

class CompleteUpgradeMasteryNodeLevelButton;
class MasteryNode;
class MasteryNodeInfor;
class MasteryNodeObject;
class SkipTimeMasteryNodeButton;
class UpgradeMasteryNodeLevelButton;

class MasteryState : public State {
public:
    void Describe(Fields& fields) override;
    void OnShown() override;
    void OnHidden() override { StopCounterTime(); }

    bool CanUpgradeLevel(const MasteryNode& node) const;

    void OnClickNode(MasteryNodeObject& tile);
    void OnClickUpgradeNode();
    void OnClickSkipTime();
    void OnClickCompleteUpgrade();
    /// The same without paying, for a tutorial's controls.
    void OnClickUpgradeNodeFree();
    void OnClickCompleteUpgradeFree();

private:
    /// Null while no node is upgrading.
    MasteryNodeObject* UpgradingTile() const;
    /// The same, and null too while no countdown runs.
    MasteryNodeObject* CountingTile() const { return counterTimeRoutine.IsRunning() ? UpgradingTile() : nullptr; }
    MasteryNodeObject& DefaultTile() const;

    void SetUpgradeStatus(const MasteryNode& node);
    /// Selects the tile and redraws the page.
    void UpdateUI(MasteryNodeObject& tile);

    void StartCounterTime(MasteryNodeObject& tile, std::int64_t duration);
    void StopCounterTime() { counterTimeRoutine.Stop(); }
    Routine CounterTime(Handle<MasteryNodeObject> tile, std::int64_t duration);
    void SkipTime(MasteryNodeObject& tile);
    void Complete(MasteryNodeObject& tile);

    std::vector<Handle<MasteryNodeObject>> nodeObjects;
    Handle<Node> upgradingObject, maxLevelObject, maxPreviousMasteriesObject;
    Handle<MasteryNodeInfor> masteryNodeInfor;
    Handle<ScrollView> nodeObjectsGroupScrollRect;
    Vec2 focusOffset{0}; ///< From the selected tile to the point that the view is centred on.
    Handle<UpgradeMasteryNodeLevelButton> upgradeLevelButton;
    Handle<SkipTimeMasteryNodeButton> skipTimeButton;
    Handle<CompleteUpgradeMasteryNodeLevelButton> completeUpgradeButton;

    Handle<MasteryNodeObject> currentMasteryNodeObject;
    RoutineHandle counterTimeRoutine;
};

} // namespace game
