#pragma once

// The main window as main() builds it, on a test's clock and generator: the state, the window, the game and the
// handlers between them, started up from the current directory (so the question, score and settings files a test
// writes there are read) and shown. "End the program" only returns, so that a test can observe Exit.

#include "engine/Game.h"
#include "engine/GameState.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "ui/main/Form1.h"
#include "ui/main/Form1Handlers.h"

#include <gtest/gtest.h>

#include <memory>

struct Form1Rig {
    Form1Rig(TimeSource& clock, RandomSource& random) : form(state), game(state, form, clock, random)
    {
        ConnectHandlers(form, game);
        form.SetEndProgram([] {});
        game.Form_Load();
        form.show();
    }
    Form1Rig(const Form1Rig&) = delete;
    Form1Rig& operator=(const Form1Rig&) = delete;

    GameState state;
    Form1 form;
    Game game;
};

// A test of the main window: a private working directory for the files the test writes before Launch, the fakes,
// and the window that Launch builds on them.
class Form1Fixture : public ::testing::Test {
protected:
    ScopedWorkDir dir;
    FakeClock clock;
    FakeRandom random;
    std::unique_ptr<Form1Rig> rig;

    void Launch() { Launch(clock); }
    void Launch(TimeSource& time) { rig = std::make_unique<Form1Rig>(time, random); }
};
