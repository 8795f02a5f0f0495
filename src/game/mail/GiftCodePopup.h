/// Takes a gift code, which makes the mail hidden behind it visible.
#pragma once

#include "game/ui/Popup.h"

namespace engine {
class TextInput;
}

namespace game {

class GiftCodePopup : public BigPopup {
public:
    void Describe(Fields& fields) override;
    void OnConfirm();

private:
    /// Returns the notice that tells the outcome.
    const Term& Enter(const std::string& code) const;

    Handle<Button> confirmButton;
    Handle<TextInput> giftCodeInputField;
    Term codeUsedLocalizedString, nullInputTextLocalizedString;
    Term incorrectCodeLocalizedString, correctCodeLocalizedString;
};

} // namespace game
