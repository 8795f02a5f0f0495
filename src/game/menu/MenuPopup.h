/// The drop-down of shortcuts under the home page's menu button, with a badge on each that has something pending.
#pragma once

#include "game/ui/Popup.h"

namespace game {

class MenuPopup : public BigPopup {
public:
    /// Whether anything is pending. "MenuNoticeChange" tells when to ask again.
    static bool HaveNotice();

    void Describe(Fields& fields) override;
    void OnActivated() override { OnShown(); }

    void ShowSettingPopup();
    void ShowRatingPopup();
    void ShowMailBoxPopup();
    void ShowNewVersionPopup();

    Handle<Node> menuPanel; ///< The caller moves it to its button.

private:
    void OnShown();

    Handle<Node> newVersionNoticeIcon;
    Handle<Node> rewardAfterRatingHint;
    Handle<Text> mailAmountText; ///< Its parent is the badge.
    Handle<Button> closeButton;
};

} // namespace game
