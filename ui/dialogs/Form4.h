#pragma once

#include "ui/SecondaryWindow.h"

#include <QCoreApplication>
#include <QDialog>

#include <array>
#include <cstdint>

class QRadioButton;
struct GameState;

// The options window. Its buttons write turnsPerGame and gameLength the moment they are chosen; "OK", the close box
// and Esc only close it.
class Form4 final : public SecondaryWindow<QDialog> {
    Q_DECLARE_TR_FUNCTIONS(Form4)

public:
    Form4(QWidget* owner, GameState& state);
    // Checks the buttons of the values the fields hold now.
    void ShowCurrentOptions();

private:
    void Form_Load();
    void Option_Click(int index);
    void Select(int first, int last, int16_t value);

    GameState& st_;
    std::array<QRadioButton*, 8> option_{};  // 1..7
};

// Opens owner's options window: made (its Form_Load) when none is open, preselected from the fields, shown or brought
// forward. True when it was made.
bool OpenOptionsWindow(WindowSlot<Form4>& window, QWidget* owner, GameState& state);
