/// Reports the local notification that opened the app. It belongs in the first scene.
#pragma once

#include "engine/scene/Component.h"

namespace zelk {

class NotificationManager : public engine::Component {
public:
    static engine::Signal<const std::string&>& OnLog();
    static engine::Signal<const std::exception&>& OnException();

    void Start() override { GetLastNotification(); }

private:
    void GetLastNotification();
};

} // namespace zelk
