/// The small pieces of interface that go with ads.
#pragma once

#include "game/ui/Popup.h"

namespace game {

class AdNotReadyYetPopup : public BigPopup {};

/// On a button that offers something for an ad: shows its watch-an-ad look and not its free one.
class AdButton : public GameComponent {
public:
    void Describe(Fields& fields) override { fields.Required(NAMED(freeObject, adObject)); }
    void OnActivated() override {
        adObject->SetActive(true);
        freeObject->SetActive(false);
    }

private:
    Handle<Node> freeObject;
    Handle<Node> adObject;
};

} // namespace game
