/*
 * Runs the dungeon page, from the list of dungeons to the end of a battle. StartDungeon lays out
 * the battlefield through BATTLE, connects the death of the base and of each spawned enemy, and
 * starts the waves. Enemy deaths lead through OnEnemyKilled to CompleteChapter, which records the
 * win, while the base's death reports a loss. The members dungeonIndex and chapter select the data
 * throughout, so they must be set before StartDungeon and stay unchanged until the battle ends.
 */
#include "game/dungeons/DungeonState.h"

#include "game/analytics/ZelkController.h"
#include "game/core/DataController.h"
#include "game/core/TimeController.h"
#include "game/dungeons/Dungeon.h"
#include "game/dungeons/DungeonResultPopups.h"
#include "game/dungeons/DungeonTypeUI.h"
#include "game/ui/GameStateController.h"
#include "game/ui/PopupController.h"
#include "game/units/BaseUnit.h"
#include "game/units/Enemy.h"

namespace game {

void DungeonState::Describe(Fields& fields) {
    State::Describe(fields);
    fields.Required(NAMED(startUI, playUI, battleUITransform, enemyKilledAmountText, counterTimeText));
    fields.Required(NAMED(dungeonTypeUITemplate, mainDungeonTypeUis, winDungeonSfx, loseDungeonSfx));
    fields.Action("OnOpenPausePopup", &DungeonState::OnOpenPausePopup);
}

void DungeonState::OnShown() {
    startUI->SetActive(true);
    playUI->SetActive(false);
    StartRoutine(CounterTimeToNextTimeReceive());
    BATTLE->Reset();
    for (MainDungeonTypeUI* group : mainDungeonTypeUis) group->Init(*dungeonTypeUITemplate);
    BATTLE->ShowBattleUI(*battleUITransform);
}

void DungeonState::OnHidden() {
    for (MainDungeonTypeUI* group : mainDungeonTypeUis) group->Clear();
}

Routine DungeonState::CounterTimeToNextTimeReceive() {
    while (true) {
        co_await CountDownOn(*counterTimeText, TIME_CONTROLLER->NextMidnight());
        // No count changes here. The event makes listeners read their key quantity again, and that
        // read performs the refill now due; the loop then waits for the following midnight.
        for (const Dungeon* dungeon : DATA->dungeons) EventBus::EmitEvent(dungeon->key->KeyChangeEvent());
    }
}

const Dungeon& DungeonState::CurrentDungeon() const {
    return *DATA->dungeons.at(dungeonIndex);
}

const DungeonChapterInfor& DungeonState::CurrentChapter() const {
    return *CurrentDungeon().chaptersInfor.at(chapter);
}

void DungeonState::StartDungeon() {
    const DungeonChapterInfor& infor = CurrentChapter();
    BATTLE->LayOut(*infor.map, *infor.baseAllyUnit, nullptr);
    // Connected after LayOut, which receives the template for this battle's base, so that the
    // handler is attached to the base now in play.
    BATTLE->baseAlly->onDie.Connect(this, &DungeonState::OnLoseBattle);
    BATTLE->Begin(CurrentDungeon().backgroundMusic, infor.allies, infor.enemies);
    startUI->SetActive(false);
    playUI->SetActive(true);

    const DungeonEnemyWaveOfChapter& waves = CurrentDungeon().enemyWave.chapters.at(chapter);
    // Needed before spawning starts, because OnEnemyKilled compares the kills with it.
    enemyTotal = waves.EnemyCount();
    // The counter's parent is shown only where all enemies must fall; in a KillBoss chapter kills
    // are still counted, but out of sight.
    enemyKilledAmountText->GetNode().Parent()->SetActive(infor.winCondition == DungeonWinCondition::KillAllEnemy);
    enemyKilledAmountText->SetParameter("x", std::to_string(enemyKilledAmount));
    enemyKilledAmountText->SetParameter("y", std::to_string(enemyTotal));
    BATTLE->StartSpawnEnemy(infor.enemies, waves.waves, {}, [this](Enemy& enemy) {
        // Each enemy is connected as it spawns, and the handler gets that very enemy so that its
        // id can be checked for the boss.
        enemy.onDie.Connect(this, [this, &enemy] { OnEnemyKilled(enemy); });
    });

    BATTLE->CreateAllySpawnButton(infor.allies);
    BATTLE->StartFood(0, infor.foodProduction.GetCalculatedValue());
    BATTLE->InitSkillCard();
}

void DungeonState::OnEnemyKilled(const Enemy& enemy) {
    // Deaths after the battle has ended are ignored, otherwise one of them could complete the
    // chapter a second time.
    if (!BATTLE->IsInProgress()) return;
    enemyKilledAmountText->SetParameter("x", std::to_string(++enemyKilledAmount));
    // A boss chapter ends with the enemy whose id is 0, however many others live. Otherwise the
    // last kill decides: waves of 3 and 4 make a total of 7, and the seventh death wins.
    if (CurrentChapter().winCondition == DungeonWinCondition::KillBoss ? enemy.id == 0
                                                                       : enemyKilledAmount == enemyTotal)
        CompleteChapter();
}

void DungeonState::CompleteChapter() {
    const Dungeon& dungeon = CurrentDungeon();
    // Has to come before ShowPopup, or it would take the win popup down as well.
    POPUP->DisableAllPopup();
    CurrentChapter().SetCompleted(true);
    POPUP->ShowPopup(POPUP->dungeonWinPopup).Init(dungeonIndex, chapter);
    // A battle entered for an ad may be won with no key left, in which case nothing is taken.
    if (dungeon.key->Quantity() > 0) dungeon.key->SetQuantity(dungeon.key->Quantity() - 1);
    // Progress moves only when the highest unlocked chapter is won and another follows. With
    // chapters 0 to 4, winning 2 while 2 is the highest unlocks 3; replaying 1 or winning 4
    // changes nothing.
    if (dungeon.Chapter() == chapter && chapter < dungeon.LastChapter()) dungeon.SetChapter(chapter + 1);
    OnWinBattle();
}

void DungeonState::OnBattleFinish(BattleStatus status) {
    const bool won = status == BattleStatus::Win;
    // When Finish refuses the result, nothing is logged and no popup is prepared.
    if (!BATTLE->Finish(status, won ? winDungeonSfx : loseDungeonSfx)) return;
    ZELK_CONTROLLER->DungeonLevelLog(dungeonIndex, chapter, won ? LevelTrackingStatus::win : LevelTrackingStatus::lose);
    if (!won) {
        // The lose popup waits for the base to be destroyed; on a win, CompleteChapter has already
        // shown its own popup.
        BATTLE->baseAlly->OnDestruction([] {
            POPUP->DisableAllPopup();
            POPUP->ShowPopup(POPUP->dungeonLosePopup);
        });
    }
    BATTLE->DismissUnits();
}

void DungeonState::OnOpenPausePopup() {
    if (BATTLE->IsInProgress()) POPUP->ShowPopup(POPUP->pauseDungeonPopup);
}

void DungeonChapterEnemyStatModifier::Describe(Fields& fields) {
    Modifier::Describe(fields);
    fields.Above(-100).Required(NAMED(percentPerChapter));
}

float DungeonChapterEnemyStatModifier::Value() const {
    // The chapter index counts from 0, so the first chapter gives 0 and, at 20 percent per
    // chapter, index 3 gives 60. It follows the page's current chapter, which is why that is set
    // before the battle starts.
    return percentPerChapter * float(GAME_STATE->dungeonState->chapter);
}

} // namespace game
