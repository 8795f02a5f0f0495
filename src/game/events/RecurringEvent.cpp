/*
 * Runs the timed events inside campaign battles. At the start of a battle the controller has each
 * event schedule two delayed steps: a roll for the event's enemy, and a payment of collected score
 * for a flying reward. Both steps look at the battle again when their delay is over, because it
 * may have ended by then. Score and spawn chance are kept in preferences under the event's id, so
 * they carry over from one battle to the next.
 */
#include "game/events/RecurringEvent.h"

#include "game/battle/BattleController.h"
#include "game/core/DailyReset.h"
#include "game/core/DataController.h"
#include "game/effects/FloatingText.h"
#include "game/events/FlyingReward.h"
#include "game/events/RecurringEventPopup.h"
#include "game/items/Resource.h"
#include "game/ui/PopupController.h"
#include "game/ui/UIController.h"
#include "game/units/Enemy.h"
#include "game/unlocks/UnlockCondition.h"

namespace game {
namespace {
constexpr float SECONDS_INTO_BATTLE = 1;
} // namespace

void RecurringEvent::Describe(Fields& fields) {
    fields.Required(NAMED(id, unlockCondition, resource, eventButton, timeText, eventPopup));
    fields.Required(
        NAMED(flyingPanelParentTransform, flyingPanelTemplate, enemyTemplate, resourceFloatingTextTemplate));
    fields.AtLeast(0).Required(NAMED(baseSpawnPercent, percentPerMiss, leastDrop, mostDrop));
    fields.AtLeast(0).Required(NAMED(scorePerBubble, leastBubbleReward, mostBubbleReward));
    fields.Check(leastDrop <= mostDrop, "mostDrop", "must not be below leastDrop");
    fields.Check(scorePerBubble > 0, "scorePerBubble", "must be above 0");
    fields.Check(leastBubbleReward <= mostBubbleReward, "mostBubbleReward", "must not be below leastBubbleReward");
    fields.Action("ShowEventPopup", &RecurringEvent::ShowEventPopup);
}

bool RecurringEvent::IsOpen() const {
    return unlockCondition->Unlocked();
}

DateTime RecurringEvent::End() const {
    // An end time that can't be parsed counts as long past.
    return Utilities::ParseDateTime(unlockCondition->timeEnd).value_or(MIN_DATE_TIME);
}

void RecurringEvent::AddScore(std::int64_t amount) const {
    if (IsOpen()) EventScore().Add(amount);
}

void RecurringEvent::AddSpawnPercent(int amount) const {
    if (IsOpen()) EnemySpawnPercent().Add(amount);
}

void RecurringEvent::Init() {
    eventButton->SetActive(IsOpen());
    // Init may run again, and without this two countdowns would write to the same text.
    countdown.Stop();
    if (IsOpen()) countdown = StartRoutine(CountDownTime());
}

Routine RecurringEvent::CountDownTime() {
    co_await CountDownOn(*timeText, End());
    eventButton->SetActive(false);
}

void RecurringEvent::ShowEventPopup() {
    if (IsOpen()) POPUP->ShowPopup(eventPopup).Init(*this);
}

bool RecurringEvent::RunsIn(int battleIdChoose) const {
    // With the player in age 2, battles 2 and 3 qualify and battle 1 does not.
    return IsOpen() && battleIdChoose >= DATA->CurrentAge();
}

void RecurringEvent::SpawnEnemy(const std::vector<EnemyWave>& enemyWaves, int battleIdChoose) {
    if (!RunsIn(battleIdChoose)) return;
    // The upper bound is exclusive, so this is 1 or 2.
    const std::size_t wavesBefore = Rng().Range(1, 3);
    float delay = SECONDS_INTO_BATTLE;
    // With wave delays of 4 and 6 seconds the roll comes after 1 + 4 = 5 or 1 + 4 + 6 = 11
    // seconds. The smaller of the two counts keeps the index inside a short list, and with no
    // waves the roll comes after 1 second.
    for (std::size_t i = 0; i < std::min(wavesBefore, enemyWaves.size()); ++i) delay += enemyWaves[i].delayTime;
    After(delay, [this] { RollForEnemy(); });
}

void RecurringEvent::RollForEnemy() {
    if (!BATTLE->IsInProgress() || !IsOpen()) return;
    // A miss makes the next battle's roll more likely to succeed: a chance of 20 with 5 per miss
    // becomes 25, then 30, until an enemy comes and the chance returns to its base.
    if (EnemySpawnPercent().Get() < Rng().Range(0, 100)) return AddSpawnPercent(percentPerMiss);
    EnemySpawnPercent().Set(baseSpawnPercent);
    Enemy& enemy = enemyTemplate->Spawn<Enemy>(BATTLE->EnemySpawnPosition(), *BATTLE->charactersTransform);
    enemy.onDie.Connect(this, [this, &enemy] { DropCurrency(enemy); });
}

void RecurringEvent::DropCurrency(const Enemy& enemy) const {
    // The bound is exclusive, hence the + 1: a least of 2 and a most of 4 give 2, 3 or 4.
    const int amount = Rng().Range(leastDrop, mostDrop + 1);
    resource->Add(amount, nullptr, nullptr, {}, "");
    UIC->ShowFloatingText(enemy.center->GetNode(), *resourceFloatingTextTemplate, fmt::format("+ {}", amount));
}

void RecurringEvent::ShowFlyingPanel(int battleIdChoose) {
    if (RunsIn(battleIdChoose)) After(SECONDS_INTO_BATTLE, [this] { PayScore(); });
}

void RecurringEvent::PayScore() const {
    if (EventScore().Get() < scorePerBubble || !BATTLE->IsInProgress()) return;
    // Only the price of one bubble is taken and the rest stays for later battles: a score of 250
    // at a price of 100 leaves 150.
    AddScore(-scorePerBubble);
    flyingPanelTemplate->Init({resource, Rng().Range(leastBubbleReward, mostBubbleReward + 1)},
                              *flyingPanelParentTransform);
}

void RecurringEventController::InitEvents() {
    for (RecurringEvent* event : events) event->Init();
}

void RecurringEventController::SpawnUnit(const std::vector<EnemyWave>& enemyWaves, int battleIdChoose) {
    for (RecurringEvent* event : events) {
        event->SpawnEnemy(enemyWaves, battleIdChoose);
        event->ShowFlyingPanel(battleIdChoose);
    }
}

void RecurringEventController::SetEventScore(int amount) {
    for (const RecurringEvent* event : events) event->AddScore(amount);
}

void RecurringEventController::SetEnemySpawnPercent(int amount) {
    for (const RecurringEvent* event : events) event->AddSpawnPercent(amount);
}

} // namespace game
