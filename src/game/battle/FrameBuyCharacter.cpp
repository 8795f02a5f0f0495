/*
 * Shows one ally as a card, locked or opened, and sells it. Init binds the card to an ally and to
 * the quantity event of the item that pays for it, so each change of that quantity redraws the
 * card through UpdateUI.
 */
#include "game/battle/FrameBuyCharacter.h"

#include "game/core/DataController.h"
#include "game/ui/UIStatus.h"
#include "game/units/Ally.h"

namespace game {
void FrameBuyCharacter::Describe(Fields& fields) {
    fields.Required(NAMED(buyButton, lockIconObject, background, characterImage, resourceImage));
    fields.Required(NAMED(nameText, priceText, damageStatValueText, healthStatValueText, lockedTint));
    fields.Action("BuyCharacter", &FrameBuyCharacter::BuyCharacter);
}

// A card destroyed before Init has no ally and never started listening.
void FrameBuyCharacter::OnDestroyed() {
    if (ally) EventBus::StopListening(ally->price.item->OnQuantityChangeString(), this, &FrameBuyCharacter::UpdateUI);
}

// Meant to be called once for each card: a second call would append another id to the name and
// leave the first listener in place.
void FrameBuyCharacter::Init(Template<Ally> allyTemplate) {
    ally = allyTemplate;
    GetNode().name += std::to_string(ally->id);
    EventBus::StartListening(ally->price.item->OnQuantityChangeString(), this, &FrameBuyCharacter::UpdateUI);
    UpdateUI();
}

void FrameBuyCharacter::UpdateUI() {
    const bool opened = DATA->IsAllyOpened(ally->id);
    characterImage->sprite = ally->icon;
    characterImage->color = opened ? Color::White() : lockedTint;
    background->Init(opened);
    lockIconObject->SetActive(!opened);
    nameText->SetTerm(ally->nameLocalizedString);
    nameText->SetActive(opened);

    buyButton->SetActive(!opened);
    buyButton->Init(ally->price.IsAffordable());
    resourceImage->sprite = ally->price.item->iconSprite;
    Utilities::ShowQuantity(*priceText, ally->price.Amount());

    Utilities::ShowQuantity(*damageStatValueText, Utilities::RoundTo<std::int64_t>(ally->MaxWeaponDamage()));
    Utilities::ShowQuantity(*healthStatValueText, Utilities::RoundTo<std::int64_t>(ally->health.Preview()));
}

void FrameBuyCharacter::BuyCharacter() {
    if (!ally->price.IsAffordable()) return;
    // Opened before the payment, so a redraw set off by the spending already finds the ally
    // opened.
    DATA->AddNewAllyOpenedId(ally->id);
    ally->price.item->Spend(ally->price.Amount(), nullptr, "buy_character");
}

} // namespace game
