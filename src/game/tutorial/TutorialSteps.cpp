/*
 * Implements the steps of a tutorial: a dialog typed out letter by letter, and a pointer that
 * follows a button. Each reports its end through completeEvent and leaves it to the listeners to
 * go on. Waits use real time, because a lesson pauses the game.
 */
#include "game/tutorial/TutorialSteps.h"

#include "engine/animation/Skeleton.h"
#include "game/tutorial/Tutorial.h"

namespace game {
namespace {

constexpr float SECONDS_BEFORE_SPEAKING = 0.6f;
constexpr float SECONDS_BEFORE_IDLING = 0.4f;
constexpr float SECONDS_PER_LETTER = 0.015f;
/// Long enough for a popup to close and another to open.
constexpr float PATIENCE_SECONDS = 2;

// Searches depth first, and an inactive node hides its whole subtree. The parts of the path need
// not be parent and child: "Shop/Buy" finds a Buy at any depth below Shop. When the rest of the
// path is not found under one match, the search goes on below with the whole path.
Node* FindActive(Node& root, std::string_view path) {
    if (!root.IsActive()) return nullptr;
    const std::size_t slash = path.find('/');
    if (root.name == path.substr(0, slash)) {
        if (Node* found = slash == path.npos ? &root : FindActive(root, path.substr(slash + 1))) return found;
    }
    for (const auto& child : root.OwnedChildren())
        if (Node* found = FindActive(*child, path)) return found;
    return nullptr;
}

// Climbs the parents, so a press on a button's label counts as a press on the button. A null node
// or button gives false.
bool IsWithin(const Node* node, const Button* button) {
    return node && button && (node == &button->GetNode() || IsWithin(node->Parent(), button));
}

} // namespace

void DialogTutorial::Describe(Fields& fields) {
    fields.Required(
        NAMED(dialogLocalizedString, dialogObject, tapObject, characterAnimation, dialogContentText, completeEvent));
    CheckCoversTheScreen(fields, GetNode());
}

void DialogTutorial::ShowDialog() {
    dialogObject->SetActive(false);
    tapObject->SetActive(false);
    StartRoutine(Enter());
}

// Typing starts 0.6 s after the entrance and the idle loop 0.4 s later, at 1 s, while the text may
// still be running.
Routine DialogTutorial::Enter() {
    characterAnimation.Play<"start">(0, false);
    co_await WaitRealtime(SECONDS_BEFORE_SPEAKING);
    StartRoutine(Typewrite());
    co_await WaitRealtime(SECONDS_BEFORE_IDLING);
    characterAnimation.Play<"idle">(0, true);
}

Routine DialogTutorial::Typewrite() {
    const std::string text = dialogLocalizedString.Translate();
    dialogObject->SetActive(true);
    // Lengths are in bytes, and a cut before a UTF-8 continuation byte would split a letter: a
    // two-byte letter is passed over at length 1. The whole text is set after the loop, which also
    // covers a tap that ends it early.
    for (std::size_t length = 1; length < text.size() && !canCloseDialog; ++length) {
        if ((text[length] & 0xC0) == 0x80) continue; // In the middle of a letter.
        dialogContentText->SetText(text.substr(0, length));
        co_await WaitRealtime(SECONDS_PER_LETTER);
    }
    dialogContentText->SetText(text);
    tapObject->SetActive(true);
    canCloseDialog = true;
}

void DialogTutorial::OnPointerClick() {
    // The first tap during typing only sets the flag, which ends the loop after its current wait.
    // Once the text is complete the flag is already set, so a single tap goes on.
    if (std::exchange(canCloseDialog, true)) completeEvent.Emit();
}

void TutorialPointer::Describe(Fields& fields) {
    fields.Required(NAMED(target, hole, highlight, completeEvent));
    fields.Optional(NAMED(standIn, tapElsewhereEvent));
}

void TutorialPointer::OnActivated() {
    highlight->SetActive(false);
}

void TutorialPointer::OnDeactivated() {
    if (awaited) awaited->onClick.Disconnect(this);
}

Button* TutorialPointer::FindTarget() const {
    const Node* named = FindActive(Scenes().Root(), target);
    if (!named) return nullptr;
    for (Button* button : named->GetComponentsInChildren<Button>())
        if (button->IsActive()) return button;
    return nullptr;
}

void TutorialPointer::Tick() {
    Button* button = FindTarget();
    Button* tapped = standIn ? standIn.Get() : button;
    if (tapped != awaited) {
        OnDeactivated();
        awaited = tapped;
        if (awaited) awaited->onClick.Connect(this, &TutorialPointer::Complete);
    }

    highlight->SetActive(button);
    hole->size = button ? button->GetNode().Size() : Vec2(0);
    // The centre of the button's rectangle is used, so the hole fits wherever the node's own
    // origin lies.
    if (button) hole->SetPosition(button->GetNode().WorldTransform() * button->GetNode().LocalRect().Center());

    // Looks at presses only when somebody listens to tapElsewhereEvent. With no awaited button,
    // every press counts as elsewhere.
    if (PressReaches(GetNode()) && !tapElsewhereEvent.IsEmpty() &&
        !IsWithin(HitTest(Pointer().position), awaited.Get()))
        return tapElsewhereEvent.Emit();

    const bool inReach = button && tapped->IsInteractable() && HitTest(hole->Position()) == &tapped->GetNode();
    // Only an unbroken 2 seconds count, as one frame in reach starts again from 0. Unscaled time
    // keeps this running during a pause.
    secondsOutOfReach = inReach ? 0 : secondsOutOfReach + Time().unscaledDelta;
    if (secondsOutOfReach < PATIENCE_SECONDS) return;
    LogInfo("The tutorial goes on without {}", target);
    Complete();
}

} // namespace game
