/// The controls of the settings popup.
#pragma once

#include "game/core/GameComponent.h"

namespace game {

/// The switch of the music or of the sound.
class SettingComponent : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void Start() override { ShowStoredValue(); }
    void OnClick();

private:
    static constexpr int MUSIC = 0, SOUND = 1;

    /// Nothing for an unknown id.
    std::optional<bool> StoredValue() const;
    void ShowStoredValue();
    void StartValue(bool on);
    void ChangeValue(bool on);
    void ShowText(bool on);

    int settingId = MUSIC;
    Handle<Slider> slider;
    Handle<Node> onText;
    Handle<Node> offText;
};

class LanguageButton : public GameComponent {
public:
    void Describe(Fields& fields) override;

    void Init() { buttonBG->sprite = IsCurrent() ? buttonOnSprite : buttonOffSprite; }
    void SetLanguage() const { Locale().SetLanguage(languageName); }
    bool IsCurrent() const { return Locale().Current().name == languageName; }
    std::string Label() const { return GetNode().Child(0).GetComponent<Text>()->GetText(); }

private:
    Handle<Image> buttonBG;
    Sprite buttonOnSprite, buttonOffSprite;
    std::string languageName;
};

} // namespace game
