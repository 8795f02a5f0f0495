/// The interface of a running battle, in every mode: the food, the spawn buttons and the offer of more food.
#pragma once

#include "game/core/GameComponent.h"

namespace game {

class Ally;
class ButtonStatus;
class X2Button;

class SpawnAllyButton : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

    void Init(Template<Ally> ally);
    void UpdateUI();
    void SpawnCharacter();

    Template<Ally> allyTemplate;
    Handle<ButtonStatus> buttonStatus;

private:
    bool IsAffordable() const;

    Handle<Image> characterImage;
    Handle<Text> foodText;
};

/// Once a battle, the food of some seconds' production for an ad.
class GetMoreFoodButton : public GameComponent {
public:
    void Describe(Fields& fields) override;

    void Init(float foodProduction);
    void OnGetMoreFood();

private:
    void UpdateStatus();

    Handle<Text> foodAmountText;
    float secondsOfFood = 0;     ///< Of production, that an ad gives.
    int battlesWithoutOffer = 0; ///< The player's first battles, which have no offer.
    int foodAmount = 0;
    int numberOfTimesWatchAds = 1;
};

class BattleUI : public GameComponent {
public:
    void Describe(Fields& fields) override;

    void AddSpawnButton(Template<Ally> ally);
    /// From empty to full over that many seconds of scaled time.
    void FillFoodBar(float seconds);
    /// At the end of the battle: switches everything off and slides away.
    void Hide();

    std::int64_t currentFood = 0;
    Handle<Text> currentFoodText;
    Handle<Node> useSkillCardButtonTransform;
    Handle<Node> supportCardBackgroundUITransform;
    Handle<X2Button> x2Button;
    Handle<GetMoreFoodButton> getMoreFoodButton;
    std::vector<Handle<SpawnAllyButton>> listSpawnAllyButton;

private:
    Handle<Animator> animator;
    Handle<CanvasGroup> canvasGroup;
    Handle<Node> groupSpawnAllyButtonUI;
    Handle<Image> foodProcessImage;
    Template<SpawnAllyButton> spawnAllyButtonTemplate;
    Tween foodFill;
};

} // namespace game
