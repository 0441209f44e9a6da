#pragma once

class Form1;
class Game;

// The main window's event handlers: each hands one event of the window to the game procedure of the same name,
// which decides what it does. The window itself knows nothing of the game.
void ConnectHandlers(Form1& form1, Game& game);
