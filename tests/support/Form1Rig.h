#pragma once

// The main window as the program builds it, on a test's clock and generator: started up from the current directory
// (so the question, score and settings files a test writes there are read) and shown. "End the program" only
// returns, so that a test can observe Exit.

#include "engine/Game.h"
#include "engine/GameState.h"
#include "ui/main/Form1.h"

class RandomSource;
class TimeSource;

struct Form1Rig {
    Form1Rig(TimeSource& clock, RandomSource& random) : form(clock, random)
    {
        form.SetEndProgram([] {});
        form.show();
    }
    Form1Rig(const Form1Rig&) = delete;
    Form1Rig& operator=(const Form1Rig&) = delete;

    Form1 form;
    GameState& state = form.State();
    Game& game = form.Engine();
};
