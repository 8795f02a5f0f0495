/// The bases of the dialogs, which PopupController::ShowPopup opens. All their delays run on real time.
#pragma once

#include "game/core/GameComponent.h"

namespace game {

class Popup : public GameComponent {
public:
    void Describe(Fields& fields) override;

    virtual void Open() {}
    virtual void Close() {}

protected:
    Handle<Animator> animator; ///< Has the clips "OnOpen" and "OnClose"; may be absent.
};

/// Modal, and stacked. One that is not `stackable` is deactivated while another is open above it and activated again
/// afterwards, so its OnActivated can run more than once. A `notice` leaves whatever is below it as it is.
class BigPopup : public Popup {
public:
    static constexpr float OPEN_SECONDS = 0.583f;
    static constexpr float CLOSE_SECONDS = 0.317f;

    void Describe(Fields& fields) override;
    void Open() override;
    void Close() override;

    bool IsClosing() const { return isClosing; }

protected:
    void OnOpen(Callback complete = {});
    void OnClose(Callback complete);

private:
    void ShowBackground(bool shown);
    void SetClosing(bool closing);
    void MakeWay();

    bool stackable = false;                   ///< It stays visible below a popup that opens above it.
    bool closeImmediatelyIfStackable = false; ///< It closes for good instead.
    /// The game opens it on its own, at any moment (a save that fails, a forced update): the popup below is neither
    /// hidden nor closed, so that what it is in the middle of (opening, dealing cards) goes on behind this one and
    /// is whole when this one closes.
    bool notice = false;
    Handle<Node> background;
    bool isClosing = false;
    bool isCovered = false; ///< Hidden, or being hidden, for a popup above it.
    Tween closeDelay;
};

/// A small bubble that closes on any tap that nothing above it takes, and never enters the stack.
class MiniPopup : public Popup {
public:
    void Open() override;
    void Close() override;

    Signal<> onClose;

private:
    void Tick() override;

    bool canClose = false;
};

} // namespace game
