/*
 * Reads the events' unlock conditions from a JSON document and passes them to the matching
 * condition objects. Start only checks that the local text can be read, while LoadRemoteConfig
 * applies the values that the Firebase service supplies. Both go through ReadConditions, so the
 * local and the remote text must have the same form.
 */
#include "game/events/EventDataController.h"

#include "game/backend/FirebaseServiceController.h"
#include "game/survival/SurvivalRules.h"
#include "game/unlocks/UnlockCondition.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

// The order of the fields matters: ReadConditions fills them by position, so a swap of two whole
// numbers or of the two times would compile and mix up the values.
struct EventUnlockConditionData {
    bool active;
    int timelineId, ageId, battlePlayCount;
    std::string timeStart, timeEnd;
};

const std::string CONDITIONS_KEY = "events_unlock_condition_data";

/// By id; the first of an id wins.
std::map<std::string, EventUnlockConditionData> ReadConditions(const Json& document) {
    const Json list = JsonList(document, "events");
    std::map<std::string, EventUnlockConditionData> records;
    // try_emplace leaves an existing entry alone, so of two records with the same id the second is
    // ignored.
    for (const Json& record : ArrayOf(list))
        records.try_emplace(JsonText(record, "id"), JsonFlag(record, "active"), WholeNumber(record, "timelineId"),
                            WholeNumber(record, "ageId"), WholeNumber(record, "battlePlayCount"),
                            JsonText(record, "timeStart"), JsonText(record, "timeEnd"));
    return records;
}

} // namespace

void EventDataController::Describe(Fields& fields) {
    fields.Unique().Required(NAMED(eventUnlockConditions));
    fields.Action("LoadRemoteConfig", &EventDataController::LoadRemoteConfig);
}

void EventDataController::Start() {
    // The fetch may come late or never, and its fallback is this text: a shipped one that does not fit stops the start.
    LoadLocalDocument(CONDITIONS_KEY, ReadConditions);
}

void EventDataController::LoadRemoteConfig() {
    LoadDocument(CONDITIONS_KEY, FIREBASE_SERVICE->GetEventsUnlockConditionData(),
                 [this](const Json& document) { LoadConditions(document); });
}

void EventDataController::LoadConditions(const Json& document) const {
    const std::map<std::string, EventUnlockConditionData> records = ReadConditions(document);
    for (EventUnlockCondition* condition : eventUnlockConditions) {
        // A condition without a record keeps the values it has. A record whose id matches no
        // condition is never looked up, so it has no effect.
        if (!records.contains(condition->id)) continue;
        const EventUnlockConditionData& data = records.at(condition->id);
        condition->LoadRemoteConfig(data.active, data.timelineId, data.ageId, data.battlePlayCount, data.timeStart,
                                    data.timeEnd);
    }
}

} // namespace game
