/// A component that records its hooks and runs whatever a test gives it.
#pragma once

#include "engine/Types.h"
#include "engine/assets/DataFolder.h"
#include "engine/assets/Fields.h"
#include "engine/scene/SceneTree.h"
#include "support/EngineTest.h"

namespace engine {

struct Probe : Component {
    // One list is shared by the probes, so the order of hooks across several nodes can be
    // compared.
    static std::vector<std::string>& Calls() { return AppLocal<std::vector<std::string>>(); }

    void Describe(Fields& fields) override {
        fields.Free().Optional(NAMED(number));
        fields.Optional(NAMED(other, child));
        // Makes the method callable from YAML, as in Probe.Add(10).
        fields.Action("Add", &Probe::Add);
    }
    void Boot() override { Note("Boot"); }
    void OnActivated() override { Note("OnActivated"); }
    void Start() override { Note("Start"); }
    void OnDeactivated() override { Note("OnDeactivated"); }
    void OnDestroyed() override { Note("OnDestroyed"); }
    void Tick() override {
        if (onTick) onTick();
    }

    void Note(const std::string& hook) const { Calls().push_back(GetNode().name + "." + hook); }
    void Add(int amount) { number += amount; }
    void Count() { ++number; }

    // Waits before each step, so nothing happens at the start. The loop has no end of its own; it
    // runs until the routine is stopped from outside.
    Routine Every(float seconds, Callback step) {
        while (true) {
            co_await Wait(seconds);
            step();
        }
    }

    int number = 0;
    Handle<Probe> other;
    Template<Probe> child;
    Callback onTick;
};

class ProbeTest : public support::EngineTest {
protected:
    // Registers the type before a test's body runs, since YAML that names an unregistered
    // component fails to load.
    ProbeTest() { Types().Add<Probe>(); }
    Probe& AddProbe() { return *Add("Probe: {}").GetComponent<Probe>(); }
};

} // namespace engine
