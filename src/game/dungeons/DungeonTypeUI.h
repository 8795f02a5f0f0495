/// The dungeon page's tiles, and a group of them.
#pragma once

#include "game/core/GameComponent.h"

namespace game {

class Dungeon;
class UIStatus;

class DungeonTypeUI : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void OnDeactivated() override;

    /// Its picture appears after `revealDelay` real seconds.
    void Init(const Dungeon& shownDungeon, float revealDelay);
    void OpenDungeonPopup();

private:
    void ShowKeys();

    // Null until Init; the tile does not own it. Opening the popup reads it without a test, so
    // Init has to come first.
    const Dungeon* dungeon = nullptr;
    Handle<Node> dungeonLock, dungeonOpen;
    Handle<Image> backgroundImage;
    Handle<Image> keyIconImage;
    Handle<Text> dungeonNameText;
    Handle<Text> keyAmountText;
    Handle<UIStatus> keys;
    Handle<Text> timelineOpenText;
};

class MainDungeonTypeUI : public GameComponent {
public:
    void Describe(Fields& fields) override;

    void Init(const DungeonTypeUI& tileTemplate);
    // Init only adds tiles, so filling a group again without this would leave the old ones beside
    // the new.
    void Clear() { dungeonUIGroupTransform->DestroyChildren(); }

    // Their order is the order in which the tiles are made and their pictures appear.
    std::vector<Dungeon*> dungeons;

private:
    Handle<Node> dungeonUIGroupTransform;
};

} // namespace game
