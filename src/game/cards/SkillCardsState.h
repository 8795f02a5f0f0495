/// The page of all skill cards, opened or not, with the slots whose cards go into battle.
#pragma once

#include "game/cards/CardPage.h"
#include "game/cards/SkillCard.h"

namespace game {

class ButtonStatus;

/// Shows one slot. Its card is in the preferences, so any widget of the same `slotId` shows the same slot.
class SkillCardSlot : public GameComponent {
public:
    void Describe(Fields& fields) override;

    void Init(bool activeEquipHand);
    void OnOpenUpgradeSkillCardPopup();

    /// The id of its card; "" while it is empty.
    std::string SkillCardIsEquipped() const { return Equipped().Get(); }
    void SetSkillCardIsEquipped(const std::string& cardId) { Equipped().Set(cardId); }
    /// Null while it is empty or holds an unknown id.
    SkillCard* EquippedCard() const;
    bool IsUnlocked() const;

    int slotId = 0;

private:
    Pref<std::string> Equipped() const { return Pref<std::string>(fmt::format("Skill_Card_Slot_{}", slotId)); }

    UnlockCondition* unlockCondition = nullptr;
    Handle<Node> lightObjectOn, lightObjectOff, equipHand;
    Handle<Image> backgroundImage;
    Sprite emptySprite, lockSprite;
};

class UpgradeSkillCardButton : public CardTile {
public:
    void Describe(Fields& fields) override;
    void Refresh() override;
    bool CanUpgrade() const override;

    void OnOpenUpgradeSkillCardPopup();

private:
    SkillCardMarks marks;
    Handle<Node> equippedText;
};

class SkillCardsState : public CardPage {
public:
    void Describe(Fields& fields) override;
    void Init() override;

    void UpdateUI();
    void OnUpgradeStarAllCards();
    bool IsEquipped(const Card& card) const;

    /// For a tutorial's controls. They act on the card popup, if it is open.
    void BeforeEquipSkill();
    void AfterEquipSkill();
    void OnEquipSkill();

    std::vector<Handle<SkillCardSlot>> skillCardSlots;

private:
    Handle<Node> upgradeSkillCardButtonParentTransform;
    Template<UpgradeSkillCardButton> upgradeSkillCardButtonTemplate;
    Handle<ButtonStatus> upgradeStarAllCardsButton;
};

} // namespace game
