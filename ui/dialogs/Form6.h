#pragma once

class QString;
class QWidget;
struct GameState;

// The high-score window: at most one, modeless; filled from the table only when it is created.
void OpenHighScoreWindow(QWidget* owner, const GameState& state, const QString& caption);
void CloseHighScoreWindow();
