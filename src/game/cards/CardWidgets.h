/// The pieces that the card screens share. Their keys stand among those of the component that holds them.
#pragma once

#include "game/cards/Card.h"

namespace game {

class SkillCard;

/// Shows a level, counted from 1, as the text's parameter "x".
void ShowLevel(Text& text, int level);
/// "3/5" on a bar, or `topTerm` on one filled to `topFill` when there is no next step.
void ShowProgress(Text& text, Slider& bar, std::optional<CardProgress> progress, const Term& topTerm, float topFill);
/// The tints of a previous or next button's images: while it leads somewhere, and while it leads nowhere.
struct ArrowColors {
    void Describe(Fields& fields);

    Color arrowColor, closedArrowColor;
};

/// A previous or next button, greyed while it leads nowhere.
void EnableArrow(Button& arrow, bool enabled, const ArrowColors& colors);

/// A card's picture and level on the backdrop of its tier.
struct CardFace {
    void Describe(Fields& fields);
    /// Dimmed while the card is not opened.
    void Show(const Card& card, bool isNew) const;

    Handle<Image> iconImage;
    Handle<Image> tierImage;
    Handle<Node> isNewCardImage;
    Handle<Text> levelText;
    Color openedColor, unopenedColor; ///< Of the picture and its backdrop.
};

/// What only a skill card has: its stars, and a lock while it is not opened.
struct SkillCardMarks {
    void Describe(Fields& fields);
    void Show(const SkillCard& card) const;

    Handle<Node> lockImage;
    std::vector<Handle<Node>> openedOnlyObjects;
    std::vector<Handle<Node>> starImages;
};

/// The copies towards a card's next step.
struct CopiesLine {
    void Describe(Fields& fields);
    void Show(const Card& card, bool canUpgrade) const;

    Handle<Text> cardAmountText;
    Handle<Slider> cardAmountFillSlider;
    Handle<Node> canUpgradeIcon;
    Term maxLevelLocalizedString;
};

} // namespace game
