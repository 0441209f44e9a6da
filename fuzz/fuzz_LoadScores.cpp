// Reading the score file from any bytes. Whatever the file holds, the table keeps its shape: the entries read come
// first, one per pair of lines and at most 16, each with the name line exactly as written and, where its score line
// has the print form the program writes, that score; the other entries of 0..14 keep the default of 20 blanks and
// 0. Reading never changes the file. Then the table is saved and read back: every entry comes back as saved.

#include "FuzzSupport.h"

#include "engine/Game.h"
#include "engine/GameState.h"
#include "platform/TextFile.h"
#include "store/ScoreFile.h"
#include "support/GameRig.h"

#include <QRegularExpression>

#include <optional>

namespace {
// " 1650 " or "-40 ": what SaveScores writes; nullopt for anything else.
std::optional<int16_t> PrintForm(const QByteArray& line)
{
    static const QRegularExpression form(QStringLiteral("^[ -](0|[1-9][0-9]{0,4}) $"));
    const QString text = QString::fromLatin1(line);
    if (!form.match(text).hasMatch())
        return std::nullopt;
    const int value = text.trimmed().toInt();
    if (value < INT16_MIN || value > INT16_MAX || (value == 0 && text.startsWith(QLatin1Char('-'))))
        return std::nullopt;
    return static_cast<int16_t>(value);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::InWorkDir here;
    fuzz::WriteFile(QStringLiteral("mirel.scr"), data, size);
    const QByteArray before = fuzz::ReadFile(QStringLiteral("mirel.scr"));

    GameRig rig;
    FakeScreen& screen = rig.screen;
    GameState& st = rig.st;
    st.scoreFile = QStringLiteral("mirel.scr");
    st.highNames[15] = QStringLiteral("spare");
    st.highScores[15] = 99;
    rig.game.LoadScores();

    FUZZ_CHECK(fuzz::ReadFile(QStringLiteral("mirel.scr")) == before);
    FUZZ_CHECK(screen.messageBoxes.empty() && screen.inputBoxes.empty());

    const std::vector<QByteArray> lines = fuzz::SplitLines(data, size);
    const QString blanks(20, QLatin1Char(' '));
    // The table must read as: entries 0..k-1 taken from the file, one per pair of lines, and from k on the default.
    // A name line of 20 blanks looks like a default entry, so every k that fits is accepted.
    auto fits = [&](size_t k) {
        bool clean = true;  // every score line so far had the print form, so reading cannot have stopped yet
        for (size_t i = 0; i < 15; ++i) {
            if (i >= k) {
                if (st.highNames[i] != blanks || st.highScores[i] != 0)
                    return false;
                continue;
            }
            if (2 * i >= lines.size() || st.highNames[i] != DecodeLine(lines[2 * i]))
                return false;
            if (2 * i + 1 >= lines.size()) {
                if (st.highScores[i] != 0)  // a name without its score line keeps the score 0
                    return false;
                continue;
            }
            const std::optional<int16_t> score = PrintForm(lines[2 * i + 1]);
            if (clean && score && st.highScores[i] != *score)
                return false;
            clean = clean && score;
        }
        return true;
    };
    bool fitsSome = false;
    for (size_t k = 0; k <= 15 && !fitsSome; ++k)
        fitsSome = fits(k);
    FUZZ_CHECK(fitsSome);
    // Entry 15 only ever receives a 16th entry of the file.
    if (lines.size() < 31) {
        FUZZ_CHECK(st.highNames[15] == QStringLiteral("spare"));
        FUZZ_CHECK(st.highScores[15] == 99);
    }

    // Saved and read back, the table is what was saved: 15 entries of two lines, each ended by CR LF.
    rig.game.SaveScores();
    const QByteArray saved = fuzz::ReadFile(QStringLiteral("mirel.scr"));
    FUZZ_CHECK(saved.count("\r\n") == 30 && saved.endsWith("\r\n"));
    FUZZ_CHECK(saved.count('\r') == 30);
    GameState again;
    again.scoreFile = st.scoreFile;
    Game(again, screen, rig.clock, rig.random).LoadScores();
    for (size_t i = 0; i < 15; ++i) {
        FUZZ_CHECK(again.highNames[i] == NameLineText(st.highNames[i]));
        FUZZ_CHECK(again.highScores[i] == st.highScores[i]);
    }
    return 0;
}
