/// The events' unlock conditions, which the remote configuration may open, close and move, and the survival waves.
#pragma once

#include "game/core/RemoteDocument.h"
#include "game/core/Singleton.h"

namespace game {

class EventUnlockCondition;

class EventDataController : public SingletonPersistent<EventDataController> {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void LoadRemoteConfig();

    std::vector<EventUnlockCondition*> eventUnlockConditions;

private:
    void LoadConditions(const Json& document) const;
};

} // namespace game
