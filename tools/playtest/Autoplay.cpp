#include "playtest/Autoplay.h"

#include "game/battle/BattleState.h"
#include "game/battle/BattleUI.h"
#include "game/campaign/Timeline.h"
#include "game/chests/BattleChest.h"
#include "game/core/DataController.h"
#include "game/items/Resource.h"
#include "game/mastery/MasteryNode.h"
#include "game/mastery/MasteryNodeObject.h"
#include "game/survival/SurvivalEventController.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/GameStateController.h"
#include "game/ui/PopupController.h"
#include "game/units/Ally.h"
#include "game/upgrades/PreBattleUpgrade.h"
#include "playtest/Screen.h"

#include <ostream>

namespace playtest {

using namespace game;

namespace {

constexpr double LONGEST_BATTLE = 900;
constexpr int GEMS_WORTH_A_VISIT = 100;
constexpr int MOST_STEPS_TO_CLEAR = 400;
constexpr int MOST_TAPS_ON_A_TAB = 20;
/// An upgrade is bought while it costs at most this share of the next evolution.
constexpr double FOOD_BUDGET = 0.25, HEALTH_BUDGET = 0.07;

/// What leads on from a popup, in order of preference.
constexpr std::array WAYS_OUT{"AdCloseButton", "ExitButton", "ContinueButton", "LeaveButton",
                              "CloseButton",   "Option",     "PauseButton"};
/// A point at the top of the screen that holds no control.
constexpr Vec2 BARE_SPOT{0, 950};

/// In a campaign battle or a survival run.
bool IsFighting() {
    return BATTLE.Find() && BATTLE->IsInProgress() && GAME_STATE->currentState == GAME_STATE->battleState;
}

const Age* NextAge() {
    const Timeline& timeline = DATA->TimelineInUse();
    return DATA->CurrentAge() < timeline.LastAge() ? timeline.ages[DATA->CurrentAge() + 1] : nullptr;
}

/// The player moves on once the battle of the current age is won.
bool WantsToEvolve() {
    return NextAge() && DATA->CurrentBattleIndex() > DATA->CurrentAge();
}

} // namespace

void Autoplay::PlayBattles(int count, Style playStyle) {
    style = playStyle;
    while (count-- > 0) {
        ClearTheWay();
        if (!IsFighting()) {
            if (style == Style::Plain) Prepare();
            ShowTheBattle(); // wherever a notice that took a tap has left the player,
            ClearTheWay();   // and whatever opened meanwhile
            player.Tap("BattleButton");
        }
        Fight();
    }
    ClearTheWay();
}

bool Autoplay::TryTap(const std::string& name, double thenWait) {
    for (const Node* node : FindVisible(name)) {
        if (!IsTappable(*node)) continue;
        player.Tap(*node);
        player.Wait(thenWait);
        return true;
    }
    return false;
}

void Autoplay::ClearTheWay() {
    for (int step = 0; DismissOne(); ++step)
        if (step > MOST_STEPS_TO_CLEAR) throw std::runtime_error("no way on from this screen:\n" + DescribeScreen());
}

bool Autoplay::DismissOne() {
    const std::vector<Node*> tabs = FindVisible("BattleTab");
    const bool free = IsFighting() || (!tabs.empty() && IsTappable(*tabs[0]));
    if (free && Time().scale > 0 && !POPUP->Top() && !TUTORIAL->tutorialShowing) return false;

    if (const auto holes = FindVisible("TutorialTarget"); !holes.empty()) {
        player.Wait(0.4);
        if (holes[0]->IsActive()) player.Tap(holes[0]->Position());
    } else if (std::ranges::none_of(WAYS_OUT, [&](const char* name) { return TryTap(name, 0.4); })) {
        player.Tap(BARE_SPOT); // For whatever goes on at any tap.
    }
    player.Wait(0.2);
    return true;
}

void Autoplay::Prepare() {
    OpenTab("BattleTab");
    OpenChests();
    Evolve();
    Summon();
    Study();
    Shop();

    // The battle of the own age, or the newest one if that comes first.
    const int wanted = std::min(DATA->CurrentAge(), DATA->CurrentBattleIndex());
    const int& chosen = GAME_STATE->battleState->battleIdChoose;
    while (chosen != wanted && TryTap(chosen > wanted ? "PreviousBattleButton" : "NextBattleButton")) {
    }
}

void Autoplay::ShowTheBattle() {
    if (FindVisible("BattleButton").empty()) OpenTab("BattleTab");
}

bool Autoplay::OpenTab(const std::string& name) {
    ClearTheWay();
    const auto& tab = *FindVisible(name).at(0)->GetComponent<MainNavigationButton>();
    if (!tab.FirstPage().IsUnlocked()) return false;
    const auto& pages = tab.panel->states;
    // A notice that opens as the tab is tapped takes the tap, so the page is checked and the tab tapped again.
    for (int taps = 0;; ++taps) {
        if (taps == MOST_TAPS_ON_A_TAB)
            throw std::runtime_error(name + " does not open its page:\n" + DescribeScreen());
        TryTap(name, 0.3);
        ClearTheWay();
        if (std::ranges::find(pages, GAME_STATE->currentState) != pages.end()) return true;
    }
}

void Autoplay::OpenChests() {
    const auto& ages = DATA->TimelineInUse().ages;
    const auto chosen = [] { return GAME_STATE->battleState->battleIdChoose; };
    for (int battle = chosen(); battle >= 0; --battle) {
        for (std::size_t i = 0; i < ages[battle]->battleChests.size(); ++i) {
            if (!ages[battle]->battleChests[i]->IsReady()) continue;
            while (chosen() > battle && TryTap("PreviousBattleButton")) {
            }
            player.Wait(0.4);
            TryTap(fmt::format("Chest{}", i));
        }
    }
}

void Autoplay::Evolve() {
    const bool canTravel = DATA->CanGoToNextTimeline() && DATA->CurrentTimeline() < DATA->limitedTimeline;
    const bool canEvolve = WantsToEvolve() && NextAge()->costToEvolve.IsAffordable();
    if ((!canTravel && !canEvolve) || !OpenTab("EvolutionTab")) return;
    TryTap(canTravel ? "TravelToNextTimelineButton" : "EvolveButton", 2);
    OpenTab("BattleTab");
}

void Autoplay::Summon() {
    const auto& tickets = LoadAsset<Resource>("items/purple_ticket");
    if ((DATA->gem->Quantity() < GEMS_WORTH_A_VISIT && tickets.Quantity() == 0) || !OpenTab("ShopTab")) return;
    TryTap("SummonSubTab", 0.3);
    while (TryTap("TicketSummonButton", 1) || TryTap("GemSummonButton", 1)) ClearTheWay();
    OpenTab("CardsTab");
    TryTap("StatCardsSubTab", 0.3);
    TryTap("UpgradeAllButton", 1);
    OpenTab("BattleTab");
}

void Autoplay::Study() {
    if (WantsToEvolve() || !OpenTab("EvolutionTab")) return;
    TryTap("MasterySubTab", 0.3);
    ClearTheWay();
    for (const auto* object : GAME_STATE->GetNode().GetComponentsInChildren<MasteryNodeObject>()) {
        if (!object->node) continue; // The preview.
        const MasteryNode& node = *object->node;
        const ItemStack* cost = node.ResourceRequireToUpgrade();
        if (node.IsAtMaxLevel() || !node.ArePrerequisitesMet() || !cost || !cost->IsAffordable()) continue;
        if (TryTap(object->GetNode().name, 0.3) && TryTap("UpgradeLevelButton", 0.3)) break;
    }
    TryTap("EvolutionSubTab", 0.3);
    OpenTab("BattleTab");
}

void Autoplay::Shop() {
    if (WantsToEvolve()) return; // Saving up.
    for (const Ally* ally : DATA->AgeInUse().allies) TryTap(fmt::format("AllyCard{}/BuyButton", ally->id));

    // In the last age there is no evolution to save for.
    const auto yardstick = double(NextAge() ? NextAge()->costToEvolve.Amount() : DATA->coin->Quantity());
    const auto buy = [&](const std::string& row, const std::string& upgrade, double budget) {
        const auto& asset = LoadAsset<PreBattleUpgrade>("upgrades/" + upgrade);
        while (double(asset.CostToUpgrade()) <= budget * yardstick && TryTap(row + "/UpgradeButton", 0)) {
        }
    };
    buy("FoodUpgrade", "food_production", FOOD_BUDGET);
    buy("HealthUpgrade", "base_health", HEALTH_BUDGET);
}

void Autoplay::Fight() {
    const BattleState& page = *GAME_STATE->battleState;
    const bool survival = !BATTLE->baseEnemy;
    spawned = 0;
    const double start = Time().now;
    while (BATTLE->IsInProgress()) {
        if (Time().now - start > LONGEST_BATTLE) throw std::runtime_error("the battle has stalled");
        // One step at a time, so that the result is read before its popup is dismissed.
        if (Time().scale == 0)
            DismissOne();
        else
            SpawnSomething();
        player.Wait(0.2);
    }
    if (survival) {
        out << fmt::format("survival: {} at wave {}, level {}, in {:.0f} s, {} medals\n",
                           BATTLE->status == BattleStatus::Win ? "won" : "lost", SURVIVAL_EVENT->currentPhase + 1,
                           SURVIVAL_EVENT->currentLevel, Time().now - start, SURVIVAL_EVENT->coinsCollected);
        return;
    }
    out << fmt::format("battle {} timeline {} age {} against {}: {} in {:.0f} s, {} coins\n", ++battlesPlayed,
                       DATA->CurrentTimeline() + 1, DATA->CurrentAge() + 1, page.battleIdChoose + 1,
                       BATTLE->status == BattleStatus::Win ? "won" : "lost", Time().now - start, page.coinsCollected);
}

/// Each kind on the console in turn, but the first whenever the base stands alone; a stranger always the first. A
/// survival run shows only the kinds that were chosen.
void Autoplay::SpawnSomething() {
    std::vector<const Node*> shown;
    for (const auto& button : BATTLE->battleUI->listSpawnAllyButton)
        if (button->GetNode().IsActive()) shown.push_back(&button->GetNode());
    if (shown.empty()) return;
    const bool first = style == Style::Stranger || BATTLE->allies.Snapshot().size() <= 1;
    const Node& button = *shown[first ? 0 : spawned % shown.size()];
    if (!button.GetComponent<Button>()->IsInteractable() || !IsTappable(button)) return;
    player.Tap(button);
    ++spawned;
}

} // namespace playtest
