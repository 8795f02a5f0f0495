/// The screen that the mediation's stand-in shows in place of an ad.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Slider.h"

namespace standins {

class TestAd : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Play(const std::string& placement, float seconds);

    engine::Signal<> onClick;
    engine::Signal<bool> onClose; ///< With whether it was watched through. The screen is gone by then.

private:
    void Finish();
    void Click();
    void Close();

    engine::Handle<engine::Text> placementText;
    engine::Handle<engine::Slider> progressSlider;
    engine::Signal<> onTapped, onFinished; ///< For the look.
    bool finished = false;
};

} // namespace standins
