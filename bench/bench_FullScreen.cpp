// Full screen on a 3840 x 2160 screen (Qt's offscreen platform): how long switching to it takes until the whole
// window is drawn at the scale, and how long the once-a-second change of the peeking leprechaun takes to draw there.
// Prints "switch min MS median MS runs N" and "tick min MS median MS ticks N".

#include "engine/GameState.h"
#include "ui/main/Form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
struct Figures {
    double min = 0, median = 0;
};

Figures Summary(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2]};
}
}  // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir dir;
    const QString screens = dir.filePath(QStringLiteral("screens.json"));
    QFile config(screens);
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    config.write(R"({"screens": [{"name": "uhd", "x": 0, "y": 0, "width": 3840, "height": 2160, "logicalDpi": 96,
                   "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication app(argc, argv);

    GameState state;
    Form1 form(state);
    form.show();
    QCoreApplication::processEvents();
    form.repaint();

    std::vector<double> switches;
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer timer;
        timer.start();
        form.SetFullScreen(true);
        QCoreApplication::processEvents();
        form.repaint();
        switches.push_back(timer.nsecsElapsed() / 1e6);
        if (form.width() != 3840)
            return 1;
        form.SetFullScreen(false);
        QCoreApplication::processEvents();
        form.repaint();
    }

    // In full screen, as a tick while the leprechaun hides: one peeking place hidden, the next one shown.
    form.SetFullScreen(true);
    QCoreApplication::processEvents();
    form.repaint();
    std::vector<double> ticks;
    for (int tick = 0; tick < 40; ++tick) {
        QElapsedTimer timer;
        timer.start();
        form.SetVisible(Control::lep2, static_cast<int16_t>(tick % 13), false);
        form.SetVisible(Control::lep2, static_cast<int16_t>((tick + 1) % 13), true);
        QCoreApplication::processEvents();
        ticks.push_back(timer.nsecsElapsed() / 1e6);
    }
    const Figures s = Summary(switches);
    const Figures t = Summary(ticks);
    std::printf("switch min %.1f median %.1f runs %zu\n", s.min, s.median, switches.size());
    std::printf("tick min %.3f median %.3f ticks %zu\n", t.min, t.median, ticks.size());
    return 0;
}
