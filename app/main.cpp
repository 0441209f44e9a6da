#include "engine/Game.h"
#include "engine/GameState.h"
#include "platform/ReseedableRandom.h"
#include "platform/SystemClock.h"
#include "ui/Fonts.h"
#include "ui/LastWindow.h"
#include "ui/main/Form1.h"
#include "ui/main/Form1Handlers.h"

#include <QApplication>
#include <QStyleFactory>

#include <random>

int main(int argc, char* argv[])
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillimor"));
    QApplication::setDesktopFileName(QStringLiteral("org.vellmar.Quillimor"));
    // One face in every window and box, at the platform's size where the design gives none.
    QApplication::setFont(WithDesignFace(QApplication::font()));
    const QuitWithTheLastWindow lastWindow(app);

    SystemClock clock;
    ReseedableRandom random(clock, std::random_device{}());
    GameState state;
    Form1 form1(state);
    Game game(state, form1, clock, random);
    ConnectHandlers(form1, game);
    game.Form_Load();
    form1.show();
    return app.exec();
}
