#pragma once

// A Game wired to the fakes: the subject of most engine and store tests. Tests derive their own harness from it to
// add a question bank or a working directory.

#include "engine/Game.h"
#include "engine/GameState.h"
#include "support/Bank.h"
#include "support/Fakes.h"

#include <vector>

struct GameRig {
    FakeClock clock;
    FakeRandom random;
    FakeScreen screen{clock};
    GameState st;
    Game game{st, screen, clock, random};

    void LoadBank(const std::vector<Record>& records) { ::LoadBank(st, records); }
};
