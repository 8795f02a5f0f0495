/// Starts the music and the time scale each time "Game" starts, and pays what the last run left owed.
#pragma once

#include "game/core/Singleton.h"

namespace game {

class GameController : public Singleton<GameController> {
public:
    void Describe(Fields& fields) override;
    void Start() override { BeginGameScene(); }

private:
    void BeginGameScene() const;

    Clip homeMusic;
};

} // namespace game
