#pragma once

// A Game wired to the fakes: the subject of most engine and store tests. Tests derive their own harness from it to
// add a question bank or a working directory.

#include "app/GameState.h"
#include "engine/Game.h"
#include "support/Fakes.h"

struct GameRig {
    FakeClock clock;
    FakeRandom random;
    FakeScreen screen{clock};
    GameState st;
    Game game{st, screen, clock, random};
};
