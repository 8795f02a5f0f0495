/*
 * Opens, covers and closes popups, with the big ones kept in POPUP->listPopupShowing. Opening a
 * big popup asks the one below to make way, and closing it brings a covered one back through
 * OnOpen. OnClose takes a callback that decides whether the node is hidden or destroyed once the
 * closing delay ends. SetClosing cancels that delay, so a popup brought back midway is not hidden
 * by it.
 */
#include "game/ui/Popup.h"

#include "game/ui/PopupController.h"

namespace game {
namespace {
constexpr float MINI_GRACE_SECONDS = 0.1f;
constexpr float MINI_CLOSE_SECONDS = 0.383f;
} // namespace

void Popup::Describe(Fields& fields) {
    if (GetComponent<Animator>()) fields.Required(NAMED(animator));
    fields.Action("Close", &Popup::Close);
}

void BigPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Optional(NAMED(stackable, closeImmediatelyIfStackable, notice));
    if (GetNode().Find("Background")) fields.Required(NAMED(background));
}

void BigPopup::Open() {
    if (BigPopup* below = POPUP->Top(); below && below != this && !notice) below->MakeWay();
    // Opening one that is already listed moves it to the top instead of listing it twice.
    std::erase(POPUP->listPopupShowing, this);
    POPUP->listPopupShowing.emplace_back(this);
    OnOpen();
}

void BigPopup::MakeWay() {
    if (!stackable) {
        // It stays in the list, so the Close of the popup above finds it there and this flag tells
        // it to activate it again.
        isCovered = true;
        ShowBackground(false);
        OnClose([this] { SetActive(false); });
    } else if (closeImmediatelyIfStackable) {
        std::erase(POPUP->listPopupShowing, this);
        ShowBackground(false);
        OnClose([this] { GetNode().Destroy(); });
    }
}

void BigPopup::Close() {
    // One that is only making way for another must still close for good, or it would come back.
    if (std::exchange(isCovered, false)) SetClosing(false);
    if (isClosing) return;
    std::erase(POPUP->listPopupShowing, this);
    if (BigPopup* top = POPUP->Top()) {
        // The background goes at once only when another popup remains; that of the last one stays
        // through the closing animation.
        ShowBackground(false);
        if (std::exchange(top->isCovered, false)) {
            top->ShowBackground(true);
            top->OnOpen();
        }
    }
    OnClose([this] { GetNode().Destroy(); });
}

void BigPopup::OnOpen(Callback complete) {
    SetClosing(false);
    SetActive(true);
    if (animator) {
        animator->SetTrigger("OnOpen");
        AfterRealtime(OPEN_SECONDS, std::move(complete));
    } else if (complete) {
        complete();
    }
}

void BigPopup::OnClose(Callback complete) {
    if (isClosing) return;
    if (!animator) {
        GetNode().Destroy();
        return complete();
    }
    animator->SetTrigger("OnClose");
    // This has to come before closeDelay is assigned, since SetClosing kills whatever delay is
    // held there.
    SetClosing(true);
    closeDelay = AfterRealtime(CLOSE_SECONDS, [this, complete = std::move(complete)] {
        complete();
        // The callback may have destroyed the popup, so its state is touched only if it still
        // exists.
        if (!IsDestroyed()) SetClosing(false);
    });
}

void BigPopup::SetClosing(bool closing) {
    closeDelay.Kill();
    isClosing = closing;
    // No button acts a second time while the popup fades.
    if (auto* group = GetComponent<CanvasGroup>()) group->interactable = !closing;
}

void BigPopup::ShowBackground(bool shown) {
    if (background) background->SetActive(shown);
}

void MiniPopup::Open() {
    SetActive(true);
    canClose = false;
    if (animator) animator->SetTrigger("OnOpen");
    // Tick ignores presses until these 0.1 seconds have passed, so one made at the moment of
    // opening does not close the bubble.
    AfterRealtime(MINI_GRACE_SECONDS, [this] { canClose = true; });
}

void MiniPopup::Tick() {
    if (canClose && PressReaches(GetNode())) Close();
}

void MiniPopup::Close() {
    // Otherwise a press during the 0.383 seconds would make Tick call Close again and queue a
    // second onClose.
    canClose = false;
    if (animator) animator->SetTrigger("OnClose");
    AfterRealtime(MINI_CLOSE_SECONDS, [this] {
        onClose.Emit();
        GetNode().Destroy();
    });
}

} // namespace game
