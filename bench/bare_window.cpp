// The yardstick for start-up time and memory: a bare Qt 6 main window of the game's size with a menu bar of the same
// menus, and nothing else, set up the way the game sets up its application.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication app(argc, argv);
    QMainWindow window;
    QMenuBar* bar = window.menuBar();
    QMenu* files = bar->addMenu(QStringLiteral("&Files"));
    files->addAction(QStringLiteral("&Begin New Game"));
    files->addAction(QStringLiteral("&New Questions"));
    files->addAction(QStringLiteral("E&xit"));
    bar->addMenu(QStringLiteral("&Options"))->addAction(QStringLiteral("&Game Length"));
    bar->addAction(QStringLiteral("&High Scores"));
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&About"));
    window.setCentralWidget(new QWidget);
    window.resize(792, 554 + bar->sizeHint().height());
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.show();
    return app.exec();
}
