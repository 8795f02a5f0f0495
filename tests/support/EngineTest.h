/// A running engine with an empty scene on a scratch profile, and the shipped data folder behind it.
#pragma once

#include "desktop/Log.h"
#include "engine/App.h"
#include "engine/scene/Node.h"
#include "playtest/VirtualFrontEnd.h"
#include "support/Scratch.h"

#include <gmock/gmock.h>

namespace support {

class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Quits, then starts again on the same profile. Classes that the test registered must be registered again.
    void Restart();
    void Frame();
    void Wait(double seconds);
    /// Adds a copy of a template, written in place, to the scene.
    engine::Node& Add(const std::string& yaml);
    /// Queues a pointer event at a point of the screen and runs a frame.
    void Touch(platform::InputEvent::Kind kind, engine::Vec2 point);
    void Tap(engine::Vec2 point);

    ScratchFolder profile;
    desktop::LogCapture log;
    playtest::VirtualFrontEnd frontEnd;
    /// What the next App is given; a test may add to it before Restart.
    platform::Services services;
    std::unique_ptr<engine::App> app;

private:
    struct Desktop;
    std::unique_ptr<Desktop> desktop;
    int added = 0;
};

} // namespace support
