/*
 * Shows one age as a tile with its picture, connecting lines and rewards, and opens a popup that
 * describes it. Init derives the whole look from how many steps the age lies ahead of the player's
 * current one. It also makes the reward tiles that GrantRewards and Celebrate use later, so it has
 * to run before both.
 */
#include "game/evolution/AgeInformationUI.h"

#include "game/campaign/Timeline.h"
#include "game/core/DataController.h"
#include "game/ui/PopupController.h"
#include "game/ui/RewardObject.h"

namespace game {
namespace {

constexpr float PUNCH_SECONDS = 0.5f;
constexpr float SHINE_LAG = 0.1f; ///< After the punch begins.
constexpr float SHINE_SECONDS = 1.2f;

Tween Punch(const Component& target) {
    return tween::PunchScale(target.GetNode(), 0.15f, PUNCH_SECONDS, 7).Unscaled();
}

} // namespace

void AgeInformationPopup::Describe(Fields& fields) {
    MiniPopup::Describe(fields);
    fields.Required(NAMED(boxObject, ageNameText, ageDescriptionText));
}

void AgeInformationPopup::Init(const Age& age, const Node& boxTransform) {
    // The box is moved to the picture that was pressed, so one popup serves every tile.
    boxObject->SetPosition(boxTransform.Position());
    ageNameText->SetTerm(age.ageNameLocalizedString);
    ageDescriptionText->SetTerm(age.ageInformationLocalizedString);
}

void AgeInformationUI::Describe(Fields& fields) {
    fields.Required(NAMED(rewardObjectTemplate, rewardsTransform, ageImage, topLine, bottomLine, openPopupButton,
                          ageNameText, battleIdText));
    fields.Required(NAMED(reachedAgeColor, nextAgeColor, laterAgeColor));
    fields.Action("OnOpenAgeInformationPopup", &AgeInformationUI::OnOpenAgeInformationPopup);
}

void AgeInformationUI::Init(const Age& shownAge) {
    age = &shownAge;
    // Negative for a past age, 0 for the current one. With the player in age 2, age 3 gives 1:
    // next colour, grey top line, coloured bottom line. Age 4 gives 2, and both lines are grey.
    const int stepsAhead = age->id - DATA->CurrentAge();
    GetNode().name = fmt::format("Age{}", age->id);
    ageImage->sprite = age->icon;
    ageImage->color = stepsAhead <= 0 ? reachedAgeColor : stepsAhead == 1 ? nextAgeColor : laterAgeColor;
    // The last age has nothing above it to connect to, and age 0 nothing below.
    topLine->SetActive(age->id != DATA->TimelineInUse().LastAge());
    bottomLine->SetActive(age->id != 0);
    Utilities::SetGrayscale(*topLine, stepsAhead > 0);
    Utilities::SetGrayscale(*bottomLine, stepsAhead > 1);
    ageNameText->SetTerm(age->ageNameLocalizedString);
    // Ids count from 0 and the text from 1, so timeline 0 and age 2 read "1-3".
    battleIdText->SetParameter("x", fmt::format("{}-{}", DATA->CurrentTimeline() + 1, age->id + 1));
    openPopupButton->SetInteractable(true);

    // The exchange empties the list before the old tiles go back to the pool, so the new ones
    // start again at index 0.
    for (RewardObject* tile : std::exchange(rewardObjects, {})) pool::Despawn(tile->GetNode());
    for (const ItemStack& reward : age->rewards)
        rewardObjects.emplace_back(pool::Spawn(*rewardObjectTemplate, *rewardsTransform))
            ->Init(reward, stepsAhead <= 0, stepsAhead > 0);
}

void AgeInformationUI::OnOpenAgeInformationPopup() {
    AgeInformationPopup& popup = POPUP->ShowPopup(POPUP->ageInformationPopup);
    popup.Init(*age, ageImage->GetNode());
    openPopupButton->SetInteractable(false);
    // The button stays disabled while the popup is open, so the tile can't open a second one.
    popup.onClose.Connect(Guard(this, [this] { openPopupButton->SetInteractable(true); }));
}

void AgeInformationUI::GrantRewards() const {
    for (std::size_t k = 0; k < age->rewards.size(); ++k)
        age->rewards[k].Grant(&rewardObjects[k]->iconImage->GetNode(), "on_evolution");
}

void AgeInformationUI::Celebrate(float delay) {
    const auto punchRewards = [this] {
        for (const RewardObject* tile : rewardObjects) Punch(*tile);
    };
    tween::Wait(*this, delay).Then(Punch(*ageImage)).ThenCall(this, punchRewards).Unscaled();
    // With a delay of 1 the picture punches from 1.0 to 1.5 and the reward tiles follow at 1.5.
    // The flash starts at 1.1, peaks at 1.4 after a quarter of its time and is gone at 2.3.
    tween::Wait(*this, delay + SHINE_LAG)
        .Then(tween::To(*ageImage, ageImage->flash, 1, SHINE_SECONDS / 4))
        .Then(tween::To(*ageImage, ageImage->flash, 0, SHINE_SECONDS * 3 / 4))
        .Unscaled();
}

} // namespace game
