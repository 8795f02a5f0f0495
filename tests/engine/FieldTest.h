/// An engine whose field can be looked at.
#pragma once

#include "engine/assets/DataFolder.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace engine {

class FieldTest : public support::EngineTest {
protected:
    template <class T>
    T& AddWith(const std::string& yaml) {
        return *Add(yaml).GetComponent<T>();
    }

    template <class T>
    T& Define(const std::string& name, const std::string& yaml) {
        GameData().Provide("templates/" + name + ".yaml", yaml);
        return *Template<T>::Load(name);
    }

    /// Draws the frame, and names the colour at each point of the field (in pixels) by its strong channels, as in
    /// "r", "gb" or "" for the dark background.
    std::vector<std::string> Look(std::initializer_list<Vec2> points) {
        app->Draw();
        const platform::Bitmap shot = frontEnd.display.Snapshot();
        std::vector<std::string> colors;
        for (const Vec2 point : points) {
            const glm::ivec2 at = ScreenToWindow() * FieldToScreen() * (point / PIXELS_PER_UNIT) / 2.0f;
            std::string& name = colors.emplace_back();
            for (int i = 0; i < 3; ++i)
                if (shot.pixels.at((at.y * shot.width + at.x) * 4 + i) > 150) name += "rgb"[i];
        }
        return colors;
    }
};

} // namespace engine
