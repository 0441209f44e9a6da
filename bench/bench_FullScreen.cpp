// Full screen on a 3840 x 2160 screen (Qt's offscreen platform): how long switching to it takes until the whole
// window is drawn at the scale, and how long the once-a-second change of the peeking leprechaun takes to draw there.
// Prints "switch min MS median MS runs N", "tick min MS median MS ticks N mean MS" (the hiding leprechaun moves)
// and "pose min MS median MS ticks N mean MS" (the caught one takes another pose).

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
    double min = 0, median = 0, mean = 0;
};

Figures Summary(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    double sum = 0;
    for (double value : values)
        sum += value;
    return {values.front(), values[values.size() / 2], sum / values.size()};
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
        QWidget* before = form.ControlWidget(Control::lep2, static_cast<int16_t>(tick % 13));
        QWidget* after = form.ControlWidget(Control::lep2, static_cast<int16_t>((tick + 1) % 13));
        form.SetVisible(Control::lep2, static_cast<int16_t>(tick % 13), false);
        form.SetVisible(Control::lep2, static_cast<int16_t>((tick + 1) % 13), true);
        // Drawn now, where the two pictures are, as the window system's next paint would.
        form.centralWidget()->repaint(QRegion(before->geometry()) | after->geometry());
        ticks.push_back(timer.nsecsElapsed() / 1e6);
    }
    // As a tick while the leprechaun is caught: a new pose, each of the nine in turn.
    form.SetVisible(Control::Leprechaun, 0, true);
    std::vector<double> poses;
    for (int tick = 0; tick < 45; ++tick) {
        QElapsedTimer timer;
        timer.start();
        form.ShowLeprechaunFrame(static_cast<int16_t>(tick % 9));
        QWidget* leprechaun = form.ControlWidget(Control::Leprechaun);
        form.centralWidget()->repaint(leprechaun->geometry().adjusted(0, 0, leprechaun->width() / 3, 0));
        poses.push_back(timer.nsecsElapsed() / 1e6);
    }
    const Figures s = Summary(switches);
    const Figures t = Summary(ticks);
    const Figures p = Summary(poses);
    std::printf("switch min %.1f median %.1f runs %zu\n", s.min, s.median, switches.size());
    std::printf("tick min %.3f median %.3f ticks %zu mean %.3f\n", t.min, t.median, ticks.size(), t.mean);
    std::printf("pose min %.3f median %.3f ticks %zu mean %.3f\n", p.min, p.median, poses.size(), p.mean);
    return 0;
}
