/// The screen that the account providers' stand-ins show in place of a login.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/graphics/Text.h"
#include "platform/Outcome.h"

namespace standins {

class AccountChooser : public engine::Component {
public:
    /// Answers with the name of the chosen account, once the latency has passed after `onClosed` has run.
    static void Show(const std::string& provider, platform::Completion<std::string> onComplete,
                     std::function<void()> onClosed);

    void Describe(engine::Fields& fields) override;

private:
    void Choose(const std::string& account);
    void Cancel();
    void Answer(const platform::Outcome& outcome, const std::string& account);

    engine::Handle<engine::Text> providerText;
    platform::Completion<std::string> onComplete;
    std::function<void()> onClosed;
};

} // namespace standins
