/// Tells the player that their progress is not where they think it is: a damaged save kept aside, or a save that
/// cannot be written.
#pragma once

#include "game/ui/Popup.h"

namespace game {

class SaveProblemPopup : public BigPopup {
public:
    void Describe(Fields& fields) override;

    /// Names the damaged save's copy in the message. Closing it then tells the store the player knows.
    void ShowFile(const std::string& path);
    void Close() override;

private:
    Handle<Text> message;
    bool namesDamagedCopy = false;
};

} // namespace game
