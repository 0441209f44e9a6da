/*
 * Minimizes a window, clearing maximized and full-screen but keeping other state flags.
 */
#include "ui/modMirel.h"

#include <QWidget>

void modMirel::MinimizeForm(QWidget& form)
{
    form.setWindowState((form.windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen)) | Qt::WindowMinimized);
}
