/// Tells the player that their progress is not where they think it is: a damaged save kept aside, or a save that
/// cannot be written.
#pragma once

#include "game/ui/Popup.h"

namespace game {

class SaveProblemPopup : public BigPopup {
public:
    void Describe(Fields& fields) override;

    /// Names the file in the message.
    void ShowFile(const std::string& path);

private:
    Handle<Text> message;
};

} // namespace game
