#pragma once

class QWidget;

// The program's one code module of shared window helpers.
namespace modMirel {
void MinimizeForm(QWidget& form);
}
