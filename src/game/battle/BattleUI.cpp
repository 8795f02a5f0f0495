/*
 * Lets the player spend food on allies during a battle and gain more of it from an ad. The food
 * itself is BattleUI::currentFood, which the spawn buttons reach through BATTLE, so
 * BATTLE->battleUI must be set before a button is initialised. Purchases and grants go through
 * BATTLE->ChangeFood, and active buttons refresh on the OnFoodChange event.
 */
#include "game/battle/BattleUI.h"

#include "game/ads/AdsController.h"
#include "game/battle/BattleController.h"
#include "game/battle/X2Button.h"
#include "game/core/DataController.h"
#include "game/missions/DailyMissionController.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/UIStatus.h"
#include "game/units/Ally.h"

namespace game {
void SpawnAllyButton::Describe(Fields& fields) {
    fields.Required(NAMED(characterImage, foodText, buttonStatus));
    fields.Action("SpawnCharacter", &SpawnAllyButton::SpawnCharacter);
}

void SpawnAllyButton::OnActivated() {
    EventBus::StartListening("OnFoodChange", this, &SpawnAllyButton::UpdateUI);
}

void SpawnAllyButton::OnDeactivated() {
    EventBus::StopListening("OnFoodChange", this, &SpawnAllyButton::UpdateUI);
}

void SpawnAllyButton::Init(Template<Ally> ally) {
    allyTemplate = ally;
    GetNode().name = fmt::format("SpawnButton{}", ally->id);
    UpdateUI();
}

// Reads allyTemplate, so Init has to set it before the first OnFoodChange arrives.
void SpawnAllyButton::UpdateUI() {
    Utilities::ShowQuantity(*foodText, allyTemplate->foodToSummon.GetCalculatedValue());
    characterImage->sprite = allyTemplate->icon;
    buttonStatus->Init(IsAffordable());
    if (IsAffordable() && DATA->NumberOfTimePlayBattle() == 0) TUTORIAL->spawnUnitTutorial->ShowTutorial();
}

// State and price are tested again here, because the look of the button changes only when UpdateUI
// runs.
void SpawnAllyButton::SpawnCharacter() {
    if (!BATTLE->IsInProgress() || !IsAffordable()) return;
    const Ally& ally = allyTemplate->Spawn<Ally>(BATTLE->AllySpawnPosition(), *BATTLE->charactersTransform, 0);
    BATTLE->ChangeFood(-ally.foodToSummon.GetCalculatedValue());
    DAILY_MISSION->CountSpawn(ally.id);
}

bool SpawnAllyButton::IsAffordable() const {
    return BATTLE->battleUI->currentFood >= allyTemplate->foodToSummon.GetCalculatedValue();
}

void GetMoreFoodButton::Describe(Fields& fields) {
    fields.Required(NAMED(foodAmountText));
    fields.Within(0, LONGEST_SECONDS).Required(NAMED(secondsOfFood));
    fields.AtLeast(0).Required(NAMED(battlesWithoutOffer));
    fields.Action("OnGetMoreFood", &GetMoreFoodButton::OnGetMoreFood);
}

void GetMoreFoodButton::Init(float foodProduction) {
    // At 2.5 food a second and 30 seconds the offer is 75.
    foodAmount = Utilities::RoundTo<int>(foodProduction * secondsOfFood);
    UpdateStatus();
}

void GetMoreFoodButton::OnGetMoreFood() {
    const auto grant = [this] {
        BATTLE->ChangeFood(foodAmount);
        // Lowered before UpdateStatus, which hides the button once the count is 0. Both happen in
        // the ad's callback, so an ad that grants nothing keeps the offer.
        --numberOfTimesWatchAds;
        UpdateStatus();
    };
    ADS->ShowRewardedAd({}, Guard(this, grant), "get_more_food");
}

void GetMoreFoodButton::UpdateStatus() {
    // With battlesWithoutOffer at 3, play counts 0 to 2 hide the offer and 3 is the first to show
    // it.
    SetActive(numberOfTimesWatchAds > 0 && DATA->NumberOfTimePlayBattle() >= battlesWithoutOffer);
    foodAmountText->SetText(fmt::format("+{}", foodAmount));
}

void BattleUI::Describe(Fields& fields) {
    fields.Required(NAMED(animator, canvasGroup, groupSpawnAllyButtonUI, useSkillCardButtonTransform,
                          supportCardBackgroundUITransform));
    fields.Required(NAMED(foodProcessImage, currentFoodText, x2Button, getMoreFoodButton, spawnAllyButtonTemplate));
}

void BattleUI::AddSpawnButton(Template<Ally> ally) {
    SpawnAllyButton& button = Instantiate(*spawnAllyButtonTemplate, *groupSpawnAllyButtonUI);
    // Listed before Init, whose UpdateUI may already start the spawn tutorial.
    listSpawnAllyButton.emplace_back(button);
    button.Init(ally);
}

void BattleUI::FillFoodBar(float seconds) {
    // The earlier tween must end first, or it would go on writing fillAmount against the new one.
    foodFill.Kill();
    foodProcessImage->fillAmount = 0;
    foodFill = tween::To(*foodProcessImage, foodProcessImage->fillAmount, 1, seconds).SetEase(Ease::Linear);
}

// Input goes off first, so nothing can be pressed during the slide. Stopping the counter keeps the
// unspent speed-up seconds for later.
void BattleUI::Hide() {
    canvasGroup->interactable = false;
    foodFill.Kill();
    x2Button->StopCounterTimeX2Speed();
    animator->SetTrigger("Hide");
}

} // namespace game
