/*
 * Binds the game to the state, screen, clock and random source it is given; they are held by
 * reference, so all four must outlive it.
 */
#include "engine/Game.h"

#include "engine/GameState.h"
#include "engine/QuestionBank.h"

#include <algorithm>

Game::Game(GameState& state, Screen& screen, TimeSource& clock, RandomSource& random)
    : st_(state), screen_(screen), clock_(clock), random_(random)
{
}

bool Game::HasAskableQuestion() const
{
    for (int slot = 1; slot <= st_.questionCount; ++slot)
        if (IsAskableQuestion(st_.questions[static_cast<size_t>(slot)]))
            return true;
    return false;
}

int32_t Game::AddClamped(int32_t a, int32_t b)
{
    // Widening a first keeps the sum exact: INT32_MAX + 1 comes back as INT32_MAX.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t(a) + b, INT32_MIN, INT32_MAX));
}
