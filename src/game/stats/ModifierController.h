/// Watches groups of modifiers and, after an upgrade, shows a bar for each group whose total rose.
#pragma once

#include "game/core/Singleton.h"
#include "game/stats/Modifier.h"

namespace game {

/// A total of modifiers with its unit, without the noise that sums of floats carry in their last digits.
std::string ModifierText(float value, const std::string& unit);

struct ModifierValueChange {
    void Describe(Fields& fields);
    float Total() const;

    float oldValue = 0;             ///< The total last seen.
    std::string typeModifierString; ///< The unit that follows a number, such as "%".
    Sprite statIconSprite;
    Term statDescriptionLocalizedString;
    ModifierList modifiers;
};

class ModifierChangeBar : public GameComponent {
public:
    void Describe(Fields& fields) override;

    void Init(float oldValue, float valueChange, const Sprite& statIconSprite, const std::string& typeModifierString);
    void OnShow() { animator->SetTrigger("Show"); }
    void OnHide();

private:
    Handle<Animator> animator;
    Handle<Image> iconImage;
    Handle<Text> currentValueText;
    Handle<Text> valueChangeText;
};

class ModifierController : public Singleton<ModifierController> {
public:
    void Describe(Fields& fields) override;
    void Boot() override;

    void CheckModifierChanges() { StartRoutine(ShowChanges()); }

    std::vector<ModifierValueChange> modifierValueChanges;

private:
    Routine ShowChanges();

    Handle<Node> modifierChangeBarGroupTransform;
    Template<ModifierChangeBar> modifierChangeBarTemplate;
};

} // namespace game
