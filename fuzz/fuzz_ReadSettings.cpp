// Reading the settings file from any bytes. Whatever it holds, each setting keeps its default or takes the value of
// a line that holds its key (from the key's fixed position on, leading blanks removed), a line is taken for the
// first key it holds in the order logo, gametitle, quiz, about, nothing is read after a logo that cannot be loaded,
// the score file's name never changes, and the file itself is never written.

#include "FuzzSupport.h"

#include "engine/Game.h"
#include "engine/GameState.h"
#include "platform/TextFile.h"
#include "support/GameRig.h"

#include <QSet>

namespace {
const QString kDefaultQuiz = QStringLiteral("mirel.qtn");
const QString kDefaultTitle = QStringLiteral("Kestrow--Quillimor");
const QString kDefaultScores = QStringLiteral("mirel.scr");

QString Value(const QString& line, int from)
{
    QString value = line.mid(from);
    int blanks = 0;
    while (blanks < value.size() && value[blanks] == QLatin1Char(' '))
        ++blanks;
    return value.mid(blanks);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::InWorkDir here;
    fuzz::WriteFile(QStringLiteral("Mirel.ini"), data, size);
    const QByteArray before = fuzz::ReadFile(QStringLiteral("Mirel.ini"));

    GameRig rig;
    FakeScreen& screen = rig.screen;
    GameState& st = rig.st;
    screen.aboutLogoLoads = size > 0 && (data[0] & 1) == 0;  // both outcomes, chosen by the input
    st.questionFile = kDefaultQuiz;
    st.gameTitle = kDefaultTitle;
    st.scoreFile = kDefaultScores;
    rig.game.ReadSettings();

    FUZZ_CHECK(fuzz::ReadFile(QStringLiteral("Mirel.ini")) == before);
    FUZZ_CHECK(st.scoreFile == kDefaultScores);
    FUZZ_CHECK(screen.messageBoxes.empty() && screen.inputBoxes.empty());

    // What each setting may hold, from the lines that are read at all.
    QSet<QString> quiz{kDefaultQuiz}, title{kDefaultTitle}, about, logo;
    for (const QByteArray& bytes : fuzz::SplitLines(data, size)) {
        const QString line = DecodeLine(bytes);
        if (line.contains(QStringLiteral("logo:"))) {
            const QString value = Value(line, 5);
            logo << value;
            if (!screen.aboutLogoLoads && !value.isEmpty())
                break;  // a logo that cannot be loaded ends the reading
        } else if (line.contains(QStringLiteral("gametitle:"))) {
            title << Value(line, 10);
        } else if (line.contains(QStringLiteral("quiz:"))) {
            quiz << Value(line, 5);
        } else if (line.contains(QStringLiteral("about:"))) {
            about << Value(line, 6);
        }
    }
    FUZZ_CHECK(quiz.contains(st.questionFile));
    FUZZ_CHECK(title.contains(st.gameTitle));
    FUZZ_CHECK(!st.aboutDescriptionSet || about.contains(st.aboutDescription));
    // The logo is set only by a logo line, and one that cannot be loaded sets nothing (an empty value asks for no
    // picture at all, so it may set an empty one).
    FUZZ_CHECK(!st.aboutLogoSet || logo.contains(QString()) || (screen.aboutLogoLoads && !logo.isEmpty()));
    // The picture asked for is a logo value, as written or taken from the working directory.
    for (const QString& entry : screen.log) {
        if (!entry.startsWith(QStringLiteral("LoadAboutLogo ")))
            continue;
        const QString path = entry.mid(14);
        bool known = false;
        for (const QString& value : logo)
            known = known || path == value || path == QDir::current().absoluteFilePath(value);
        FUZZ_CHECK(known);
    }
    return 0;
}
