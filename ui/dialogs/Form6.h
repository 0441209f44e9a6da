#pragma once

#include "engine/GameState.h"
#include "ui/SecondaryWindow.h"

#include <QCoreApplication>
#include <QWidget>

#include <array>

class QLabel;
class QString;

// The high-score window: the table as it was when the window was made, never refreshed while it is open. Modeless,
// but above its owner; Esc closes it as its close box does.
class Form6 final : public SecondaryWindow<QWidget> {
    Q_DECLARE_TR_FUNCTIONS(Form6)

public:
    Form6(QWidget* owner, const GameState& state);

private:
    void Form_Load(const GameState& state);
    QLabel* MakeLabel(const QString& name, const QRect& geometry);

    std::array<QLabel*, GameState::kTableEntries> names_{};
    std::array<QLabel*, GameState::kTableEntries> scores_{};
};

// Opens owner's high-score window: made and filled from the table when none is open, centred on owner; then given the
// caption and shown or brought forward.
void OpenHighScoreWindow(WindowSlot<Form6>& window, QWidget* owner, const GameState& state, const QString& caption);
