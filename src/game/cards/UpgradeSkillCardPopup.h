/// A skill card's details, where it is levelled, starred and equipped, and the choice of a slot that follows.
#pragma once

#include "game/cards/SkillCardsState.h"

namespace game {

/// One row of the list of what the stars add.
class SkillCardStarEffectElement : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void Init(const LocalizedTextInfor& text, bool opened);

private:
    Handle<Image> starImage;
    Handle<Text> effectText;
    Color openedColor, closedColor;
};

class UpgradeSkillCardPopup : public CardPopup {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;

    void OnEquipCard();
    void OnUnequipCard();
    void OnUpgradeCardLevel();
    void OnUpgradeCardStar();
    void ShowEquipButtons(bool equip, bool unequip);

private:
    SkillCardsState& Page() const override;
    SkillCard& ShownCard() const { return dynamic_cast<SkillCard&>(*tile->card); }
    void UpdateUI() override;
    void ShowUpgradeButtons(const SkillCard& card);
    void OnUpgraded();

    SkillCardMarks marks;
    Handle<Text> cardCooldownText;
    Handle<Text> cardEffectText;
    Handle<ScrollView> starEffectScrollRect;
    Template<SkillCardStarEffectElement> starEffectElementTemplate;
    Handle<ButtonStatus> equipButton, unequipButton;

    Handle<ButtonStatus> upgradeLevelButton;
    Handle<Node> priceToUpgradeLevelObject;
    Handle<Image> resourceUseToUpgradeLevelImage;
    Handle<Text> priceToLevelUpText;
    Handle<Node> needEnhanceObject; ///< In place of the price while the stars cap the level.

    Handle<ButtonStatus> upgradeStarButton;
    Handle<Image> enhanceIconImage;
    Handle<Text> cardsRequiredToUpgradeStarText;
};

class ChangeSkillSlotPopup : public BigPopup {
public:
    void Describe(Fields& fields) override;

    void Init(const CardTile& tile);
    /// Puts the card in the slot at that index, unless it is locked.
    void ChangeSkill(int id);

private:
    Handle<UpgradeSkillCardButton> upgradeSkillCardButton; ///< Its own copy of the card's tile.
    std::vector<Handle<SkillCardSlot>> skillCardSlots;
};

} // namespace game
