/// Tells the player that their progress is not where they think it is: a damaged save kept aside, or a save that
/// cannot be written.
#pragma once

#include "game/ui/Popup.h"
#include "platform/PreferenceStore.h"

namespace game {

class SaveProblemPopup : public BigPopup {
public:
    void Describe(Fields& fields) override;

    /// Names the damaged save's copy, or the missing save, in the message. Closing it then tells the store the player
    /// knows.
    void ShowFile(const std::string& path);
    /// Says what the store found that made it give the profile up.
    void ShowCause(platform::Takeover cause);
    void Close() override;

private:
    Handle<Text> message;
    Term saveReplacedMessage, folderReplacedMessage; ///< For ShowCause; the message as laid out tells of another game.
    bool namesSaveNotice = false;
};

} // namespace game
