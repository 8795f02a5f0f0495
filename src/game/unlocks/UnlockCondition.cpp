/*
 * Reads the data of the unlock conditions, decides whether progress and event conditions are open,
 * and picks the text for a locked feature. The player's progress and the clock are asked at each
 * query, so nothing has to be refreshed when they change. An event condition puts a switch and a
 * time window in front of the progress check it inherits. LoadRemoteConfig overwrites the
 * described values, and the next query uses the new ones.
 */
#include "game/unlocks/UnlockCondition.h"

#include "game/core/DataController.h"
#include "game/core/TimeController.h"
#include "game/ui/UIController.h"

namespace game {

void UnlockCondition::Describe(Fields& fields) {
    fields.Required(NAMED(id));
    fields.IndexElsewhere().Optional(NAMED(stateId));
    fields.Optional(NAMED(iconSptite, descriptionLocalizedString, unlocked));
}

void UnlockCondition::ShowNotification() const {
    if (const auto text = NotificationLocalizedTextInfor())
        UIC->ShowNotificationBar(text->localizedString, text->localizedParameterValues);
}

void FixedTextUnlockCondition::Describe(Fields& fields) {
    UnlockCondition::Describe(fields);
    fields.Optional(NAMED(notificationLocalizedString));
}

void PlayProgressUnlockCondition::Describe(Fields& fields) {
    UnlockCondition::Describe(fields);
    fields.AtLeast(0).Optional(NAMED(timelineId, ageId, battlePlayCount));
    fields.Required(NAMED(timelineAndAgeNotificationLocalizedString, battlePlayCountNotificationLocalizedString,
                          generalNotificationLocalizedString));
}

bool PlayProgressUnlockCondition::Unlocked() const {
    // Both parts must hold. With battlePlayCount 5, four battles played keep it locked and the
    // fifth opens it.
    return DATA->TimelineAndAgeCondition(timelineId, ageId) && DATA->NumberOfTimePlayBattle() >= battlePlayCount;
}

std::optional<LocalizedTextInfor> PlayProgressUnlockCondition::NotificationLocalizedTextInfor() const {
    // LoadRemoteConfig stores its numbers without the lower bound set in Describe, so a negative
    // count can arrive here; it gives no text.
    if (battlePlayCount < 0) return std::nullopt;
    // Ids count from 0 but the player reads them from 1: timelineId 0 shows as "1". Adding 1LL
    // widens the sum, so the largest int does not overflow.
    const std::string timeline = std::to_string(timelineId + 1LL), age = std::to_string(ageId + 1LL);
    // Needing 5 battles with 3 played gives "2"; with 7 played the clamp gives "0", not a negative
    // number.
    const std::string battlesLeft = std::to_string(std::max(battlePlayCount - DATA->NumberOfTimePlayBattle(), 0));
    // One id above 0 is enough to name both: timelineId 0 with ageId 2 reads as timeline 1, age 3.
    // The general text is used when battles are required too.
    if (timelineId > 0 || ageId > 0) {
        if (battlePlayCount == 0) return {{timelineAndAgeNotificationLocalizedString, {{"x", timeline}, {"y", age}}}};
        return {{generalNotificationLocalizedString, {{"x", timeline}, {"y", age}, {"z", battlesLeft}}}};
    }
    if (battlePlayCount > 0 && timelineId == 0 && ageId == 0)
        return {{battlePlayCountNotificationLocalizedString, {{"x", battlesLeft}}}};
    // With all three numbers at 0 there is no progress to ask for, so there is no text.
    return std::nullopt;
}

void PlayProgressUnlockCondition::LoadRemoteConfig(int newTimelineId, int newAgeId, int newBattlePlayCount) {
    timelineId = newTimelineId;
    ageId = newAgeId;
    battlePlayCount = newBattlePlayCount;
}

void EventUnlockCondition::Describe(Fields& fields) {
    PlayProgressUnlockCondition::Describe(fields);
    fields.Required(NAMED(active, timeStart, timeEnd));
}

bool EventUnlockCondition::Unlocked() const {
    const auto start = Utilities::ParseDateTime(timeStart), end = Utilities::ParseDateTime(timeEnd);
    const DateTime now = TIME_CONTROLLER->GetDateTimeNow();
    // The parse results are tested before they are dereferenced, so this order matters. The window
    // is half open: a time equal to the start is inside, one equal to the end is not.
    return active && start && end && now >= *start && now < *end && PlayProgressUnlockCondition::Unlocked();
}

void EventUnlockCondition::LoadRemoteConfig(bool isActive, int newTimelineId, int newAgeId, int newBattlePlayCount,
                                            std::string start, std::string end) {
    PlayProgressUnlockCondition::LoadRemoteConfig(newTimelineId, newAgeId, newBattlePlayCount);
    active = isActive;
    timeStart = std::move(start);
    timeEnd = std::move(end);
}

} // namespace game
