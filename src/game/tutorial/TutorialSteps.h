/// The two kinds of step that tutorials are made of. Both run on real time.
#pragma once

#include "engine/animation/Puppet.h"
#include "game/core/GameComponent.h"

namespace game {

/// A character says something, letter by letter. The first tap finishes the text and the next goes on.
class DialogTutorial : public GameComponent, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override { ShowDialog(); }
    void OnPointerClick() override;

private:
    void ShowDialog();
    Routine Enter();
    Routine Typewrite();

    Term dialogLocalizedString;
    Handle<Node> dialogObject;
    Handle<Node> tapObject;
    Puppet<"start", "idle"> characterAnimation;
    Handle<Text> dialogContentText;
    Signal<> completeEvent;
    bool canCloseDialog = false;
};

/// Moves a hole in a screen-wide shade onto a real button, and waits for a tap on it. It can never trap the player:
/// when that button is missing, switched off or covered, the step soon completes by itself. A pointer with no shade
/// only guides: a press anywhere else goes on to what lies there, and tells `tapElsewhereEvent`.
class TutorialPointer : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Tick() override;
    Button* FindTarget() const;
    void Complete() { completeEvent.Emit(); }

    std::string target; ///< The path of the button, or of a node whose first button is meant.
    Handle<Node> hole;
    Handle<Node> highlight; ///< Shown while the button is there.
    Handle<Button> standIn; ///< Lies in the hole and takes the tap in the button's place, for a gift.
    Signal<> completeEvent;
    Signal<> tapElsewhereEvent;
    Handle<Button> awaited;
    float secondsOutOfReach = 0;
};

} // namespace game
