/*
 * Draws an on/off switch for one stored audio setting and writes a click back to it. OnClick flips
 * the stored value and not the slider's, so a click in the middle of a slide still goes the right
 * way.
 */
#include "game/menu/SettingControls.h"

#include "game/core/AudioController.h"
#include "game/core/DataController.h"

namespace game {
namespace {
constexpr float SLIDE_SECONDS = 0.2f;
}

void SettingComponent::Describe(Fields& fields) {
    fields.Within(MUSIC, SOUND).Required(NAMED(settingId));
    fields.Required(NAMED(slider, onText, offText));
    fields.Action("OnClick", &SettingComponent::OnClick);
}

void SettingComponent::OnClick() {
    if (const std::optional<bool> on = StoredValue()) ChangeValue(!*on);
}

std::optional<bool> SettingComponent::StoredValue() const {
    if (settingId == MUSIC) return DATA->Music();
    if (settingId == SOUND) return DATA->Sound();
    return std::nullopt;
}

void SettingComponent::ShowStoredValue() {
    if (const std::optional<bool> on = StoredValue()) StartValue(*on);
}

// Places the slider at once, where ChangeValue slides it, so showing the stored value moves
// nothing.
void SettingComponent::StartValue(bool on) {
    ShowText(on);
    slider->SetValue(on);
}

void SettingComponent::ChangeValue(bool on) {
    ShowText(on);
    slider->TweenValue(on, SLIDE_SECONDS);
    // A plain else is enough, since OnClick comes here only for an id that StoredValue knows.
    // Storing comes before ApplyMuteSettings, so that the new value is in place by then.
    if (settingId == MUSIC)
        DATA->SetMusic(on);
    else
        DATA->SetSound(on);
    AUDIO->ApplyMuteSettings();
}

void SettingComponent::ShowText(bool on) {
    onText->SetActive(on);
    offText->SetActive(!on);
}

void LanguageButton::Describe(Fields& fields) {
    fields.Required(NAMED(buttonBG, buttonOnSprite, buttonOffSprite, languageName));
}

} // namespace game
