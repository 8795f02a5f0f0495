#include "game/events/EventDataController.h"

#include "game/backend/FirebaseServiceController.h"
#include "game/survival/SurvivalRules.h"
#include "game/unlocks/UnlockCondition.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

struct EventUnlockConditionData {
    bool active;
    int timelineId, ageId, battlePlayCount;
    std::string timeStart, timeEnd;
};

} // namespace

void EventDataController::Describe(Fields& fields) {
    fields.Required(NAMED(eventUnlockConditions, survivalEventEnemyWaves));
    fields.Action("LoadRemoteConfig", &EventDataController::LoadRemoteConfig);
}

void EventDataController::LoadRemoteConfig() {
    LoadDocument("events_unlock_condition_data", FIREBASE_SERVICE->GetEventsUnlockConditionData(),
                 [this](const Json& document) { LoadConditions(document); });
}

void EventDataController::LoadConditions(const Json& document) const {
    const Json list = document.value("events", Json::array());
    std::map<std::string, EventUnlockConditionData> records; // The first of an id wins.
    for (const Json& record : ArrayOf(list))
        records.try_emplace(record.value("id", ""), record.value("active", false), WholeNumber(record, "timelineId"),
                            WholeNumber(record, "ageId"), WholeNumber(record, "battlePlayCount"),
                            record.value("timeStart", ""), record.value("timeEnd", ""));
    for (EventUnlockCondition* condition : eventUnlockConditions) {
        if (!records.contains(condition->id)) continue;
        const EventUnlockConditionData& data = records.at(condition->id);
        condition->LoadRemoteConfig(data.active, data.timelineId, data.ageId, data.battlePlayCount, data.timeStart,
                                    data.timeEnd);
    }
}

} // namespace game
