/// Draws a campaign battle's support card, reveals it, and keeps it in view.
#pragma once

#include "game/core/Singleton.h"

namespace game {

class SupportCard;
class UnlockCondition;

class SupportCardUI : public GameComponent {
public:
    void Describe(Fields& fields) override { fields.Required(NAMED(iconImage, cardNameText, cardInforText)); }
    void Init(const SupportCard& card);

    const SupportCard* supportCard = nullptr;

private:
    Handle<Image> iconImage;
    Handle<Text> cardNameText, cardInforText;
};

/// Its template's PauseWhileShown holds the battle until it is closed. As authored, it says that no card was drawn.
class SupportCardPanel : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void Show();
    void HidePanel();

    Handle<SupportCardUI> supportCardUI;

private:
    Handle<Animator> animator;
    bool panelShowing = false;
};

class SupportCardController : public Singleton<SupportCardController> {
public:
    /// Null when none was drawn, or outside "Game".
    static SupportCard* Current() { return Registered() ? Registered()->currentSupportCard : nullptr; }

    void Describe(Fields& fields) override;
    void Start() override { HideSupportCardUI(); }

    /// Each card is as likely as drawing none.
    void RandomSupportCard(Node& spawnPanelTransform, Node& backgroundUITransform);
    /// Shows the drawn card again.
    void ShowSupportCardPanel(Node& spawnPanelTransform);
    void HideSupportCardUI() { supportCardUI->SetActive(false); }

    SupportCard* currentSupportCard = nullptr;
    std::vector<SupportCard*> supportCards;

private:
    UnlockCondition* unlockCondition = nullptr;
    Template<SupportCardPanel> supportCardPanelTemplate;
    Handle<SupportCardUI> supportCardUI;
};

} // namespace game
