/*
 * Shows a screen on which the player picks an account or cancels, and turns that choice into the
 * outcome of a login. Show puts the screen under the persistent root and gives it both callbacks;
 * either action then ends in Answer, which closes the screen.
 */
#include "standins/AccountChooser.h"

#include "engine/scene/SceneTree.h"
#include "standins/Answers.h"

namespace standins {
namespace {
const engine::NamedTemplate<AccountChooser> CHOOSER("standins/account_chooser");
} // namespace

void AccountChooser::Show(const std::string& provider, platform::Completion<std::string> onComplete,
                          std::function<void()> onClosed) {
    AccountChooser& chooser = Instantiate(*CHOOSER.Get(), engine::Scenes().PersistentRoot());
    chooser.providerText->SetParameter("x", provider);
    chooser.onComplete = std::move(onComplete);
    chooser.onClosed = std::move(onClosed);
}

void AccountChooser::Describe(engine::Fields& fields) {
    fields.Required(NAMED(providerText));
    fields.Action("Choose", &AccountChooser::Choose);
    fields.Action("Cancel", &AccountChooser::Cancel);
}

void AccountChooser::Choose(const std::string& account) {
    Answer(OutcomeOf(Options().accounts.login), account);
}

void AccountChooser::Cancel() {
    Answer(platform::Outcome::Cancellation(), "");
}

void AccountChooser::Answer(const platform::Outcome& outcome, const std::string& account) {
    if (onClosed) onClosed();
    // bind_front copies the callback, so the answer outlives this component, which is gone before
    // the latency has passed.
    AnswerLater(std::bind_front(onComplete, outcome, account));
    GetNode().Destroy();
}

} // namespace standins
