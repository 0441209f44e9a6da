#include "engine/Game.h"
#include "engine/GameState.h"
#include "platform/ReseedableRandom.h"
#include "platform/SystemClock.h"
#include "platform/Translations.h"
#include "ui/Fonts.h"
#include "ui/LastWindow.h"
#include "ui/Preferences.h"
#include "ui/main/Form1.h"
#include "ui/editor/QuestionEditor.h"
#include "ui/main/Form1Handlers.h"

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>

#include <memory>
#include <random>

int main(int argc, char* argv[])
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillimor"));
    QApplication::setDesktopFileName(QStringLiteral("org.vellmar.Quillimor"));
    InstallTranslations(app);
    // One face in every window and box, at the platform's size where the design gives none.
    QApplication::setFont(WithDesignFace(QApplication::font()));
    const QuitWithTheLastWindow lastWindow(app);

    // The game: made at once, or for a question editor opened on its own when it is asked to play its quiz.
    struct TheGame {
        SystemClock clock;
        ReseedableRandom random{clock, std::random_device{}()};
        GameState state;
        Form1 form1{state};
        Game game{state, form1, clock, random};
    };
    const QStringList arguments = QApplication::arguments();
    std::unique_ptr<TheGame> game;
    const auto startGame = [&game, &arguments] {
        game = std::make_unique<TheGame>();
        Form1& form1 = game->form1;
        ConnectHandlers(form1, game->game);
        game->game.Form_Load();
        // quillimor --full-screen: for a classroom's projector. Otherwise as the player last left it.
        form1.SetFullScreen(arguments.contains(QStringLiteral("--full-screen")) || Preferences::FullScreen());
        QObject::connect(&form1, &Form1::fullScreenChanged, &form1, [](bool on) { Preferences::SetFullScreen(on); });
        form1.show();
    };

    // quillimor --edit [FILE]: the question editor on its own, on FILE or on the game's current question file.
    if (const qsizetype edit = arguments.indexOf(QStringLiteral("--edit")); edit > 0) {
        const QString file = edit + 1 < arguments.size() ? arguments[edit + 1] : CurrentQuestionFile();
        QPointer<QuestionEditor> editor = new QuestionEditor(nullptr);  // deletes itself when closed
        // "Play This Quiz" starts the game's window, which from then on has this editor as its own.
        QObject::connect(editor.data(), &QuestionEditor::playRequested, &app, [&, editor](const QString& played) {
            if (game)
                return;  // the game's window has the editor, and plays it itself
            startGame();
            game->form1.AdoptEditor(*editor);
            game->game.QuestionEditor_Play(played);
        });
        editor->OpenFile(file);
        PlaceBeside(*editor, nullptr);
        editor->show();
        const int status = app.exec();
        delete editor.data();
        return status;
    }

    startGame();
    return app.exec();
}
