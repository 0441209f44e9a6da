#pragma once

class QWidget;
class Screen;
struct GameState;

// The options window: at most one, modeless; its option buttons write turnsPerGame and gameLength at once.
void OpenOptionsWindow(QWidget* owner, GameState& state, Screen& screen);
void CloseOptionsWindow();
