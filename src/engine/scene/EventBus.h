/// Named events without a payload, for the whole process. Listeners run at once, in the order they were added.
#pragma once

#include "engine/AppLocal.h"
#include "engine/scene/Signal.h"

#include <map>
#include <string>

namespace engine {

class EventBus {
public:
    template <class Owner, class Base>
    static void StartListening(const std::string& eventName, Owner* owner, void (Base::*method)()) {
        Event(eventName).Connect(owner, method);
    }

    template <class Base>
    static void StopListening(const std::string& eventName, const Object* owner, void (Base::*method)()) {
        Event(eventName).Disconnect(owner, method);
    }

    static void EmitEvent(const std::string& eventName) { Event(eventName).Emit(); }

private:
    static Signal<>& Event(const std::string& name) { return AppLocal<EventBus>().events[name]; }

    std::map<std::string, Signal<>> events;
};

} // namespace engine
