#include "engine/Game.h"

// The settings file is not read yet.
void Game::ReadSettings() {}
