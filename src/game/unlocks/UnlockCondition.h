/// Whether a feature is open now, and the text that tells the player why it is not. Nothing is cached.
#pragma once

#include "game/core/Pref.h"
#include "game/core/Utilities.h"

namespace game {

class UnlockCondition : public Asset {
public:
    void Describe(Fields& fields) override;

    virtual bool Unlocked() const { return unlocked; }
    virtual std::optional<LocalizedTextInfor> NotificationLocalizedTextInfor() const { return std::nullopt; }
    /// Shows that text, if there is one, in the notification bar.
    void ShowNotification() const;

    bool UnlockPanelShowed() const { return PanelShowedFlag().Get(); }
    void SetUnlockPanelShowed(bool showed) const { PanelShowedFlag().Set(showed); }

    std::string id;
    Index stateId; ///< The main tab to which the new-feature panel flies the icon.
    Sprite iconSptite;
    Term descriptionLocalizedString;

private:
    TextFlag PanelShowedFlag() const { return TextFlag(id + "_Unlock_Condition_Panel_Showed"); }

    bool unlocked = false;
};

/// The kinds whose locked-feature text is one term.
class FixedTextUnlockCondition : public UnlockCondition {
public:
    void Describe(Fields& fields) override;
    std::optional<LocalizedTextInfor> NotificationLocalizedTextInfor() const override {
        return {{notificationLocalizedString}};
    }

private:
    Term notificationLocalizedString;
};

class FreeUnlockCondition : public FixedTextUnlockCondition {
public:
    bool Unlocked() const override { return true; }
};

class ComingSoonUnlockCondition : public FixedTextUnlockCondition {
public:
    bool Unlocked() const override { return false; }
};

/// Opened for good by a node of the mastery tree.
class MasteryUnlockCondition : public FixedTextUnlockCondition {
public:
    bool Unlocked() const override { return UnlockedByMastery(); }
    bool UnlockedByMastery() const { return Flag().Get(); }
    void SetUnlockedByMastery(bool byMastery) const { Flag().Set(byMastery); }

private:
    TextFlag Flag() const { return TextFlag(id + "_Unlocked_By_Mastery"); }
};

/// Opens at an age of a timeline, after a number of battles.
class PlayProgressUnlockCondition : public UnlockCondition {
public:
    void Describe(Fields& fields) override;
    bool Unlocked() const override;
    std::optional<LocalizedTextInfor> NotificationLocalizedTextInfor() const override;

    void LoadRemoteConfig(int newTimelineId, int newAgeId, int newBattlePlayCount);

    int timelineId = 0, ageId = 0, battlePlayCount = 0;

private:
    Term timelineAndAgeNotificationLocalizedString;
    Term battlePlayCountNotificationLocalizedString;
    Term generalNotificationLocalizedString;
};

/// The same, from `timeStart` up to `timeEnd`. A date that does not parse keeps it locked.
class EventUnlockCondition : public PlayProgressUnlockCondition {
public:
    void Describe(Fields& fields) override;
    bool Unlocked() const override;

    void LoadRemoteConfig(bool isActive, int newTimelineId, int newAgeId, int newBattlePlayCount, std::string start,
                          std::string end);

    bool active = false;
    std::string timeStart, timeEnd;
};

} // namespace game
