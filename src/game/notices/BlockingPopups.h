/// The two dialogs that cannot be dismissed. Their templates pause the game.
#pragma once

#include "game/ui/Popup.h"

namespace game {

class UpdatePopup : public BigPopup {
public:
    void Describe(Fields& fields) override;

    /// Opens the store, and stays.
    void OnUpdate();
    /// Quits the app.
    void OnCancel();
};

class NoInternetPopup : public BigPopup {
public:
    void Describe(Fields& fields) override;

    /// Closes it once the network is back.
    void OnRetry();
};

} // namespace game
