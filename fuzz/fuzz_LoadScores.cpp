// Reading the score file from any bytes. Whatever the file holds, the table keeps its shape: the entries read come
// first, one per pair of lines and at most 16, each with the name line exactly as written and, where its score line
// has the print form the program writes, that score; the other entries of 0..14 keep the default of 20 blanks and
// 0. Reading never changes the file. Then the table is saved and read back: every entry comes back as saved, in
// UTF-8 unless the file had a line in Windows-1252. And nothing of the file is lost without a word: either the
// table took in every line of it (but a 16th entry's, which the table drops by design), or the save kept the old
// file as mirel.scr.bak and told the player so.

#include "FuzzSupport.h"

#include "engine/Game.h"
#include "engine/GameState.h"
#include "platform/TextFile.h"
#include "store/ScoreFile.h"
#include "support/GameRig.h"

#include <QFile>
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

// Any score line that a table entry gives back: a number in range with nothing but blanks around it.
std::optional<int16_t> WholeScore(const QByteArray& line)
{
    static const QRegularExpression form(QStringLiteral("^[ \\t]*(-?)0*([0-9]{1,5})[ \\t]*$"));
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(line));
    if (!match.hasMatch())
        return std::nullopt;
    const int value = (match.captured(1).isEmpty() ? 1 : -1) * match.captured(2).toInt();
    if (value < INT16_MIN || value > INT16_MAX)
        return std::nullopt;
    return static_cast<int16_t>(value);
}

// Whether the table can hold all of the file as it defines it: at most 16 entries (the 16th goes into the spare
// slot, which no save keeps), no lone LF in any line (it would not end the line, and a save writes it as a blank),
// and every score line a whole score; the last name may lack its score.
bool TableHoldsItAll(const std::vector<QByteArray>& lines)
{
    if (lines.size() > 32)
        return false;
    for (size_t k = 0; k < lines.size(); ++k) {
        if (lines[k].contains('\n') || (k % 2 == 1 && !WholeScore(lines[k])))
            return false;
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::InWorkDir here;
    QFile::remove(QStringLiteral("mirel.scr.bak"));  // what the input before kept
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

    // Saved, the file either held nothing the table does not, or it is kept beside, and the player hears of it once.
    const bool whole = TableHoldsItAll(lines);
    if (whole) {
        for (size_t i = 0; 2 * i < lines.size(); ++i) {
            FUZZ_CHECK(st.highNames[i] == DecodeLine(lines[2 * i]));
            FUZZ_CHECK(st.highScores[i] == (2 * i + 1 < lines.size() ? *WholeScore(lines[2 * i + 1]) : 0));
        }
    }
    FUZZ_CHECK(rig.game.SaveScores());
    FUZZ_CHECK(QFile::exists(QStringLiteral("mirel.scr.bak")) == !whole);
    FUZZ_CHECK(screen.messageBoxes.size() == (whole ? 0u : 1u));
    if (!whole) {
        FUZZ_CHECK(fuzz::ReadFile(QStringLiteral("mirel.scr.bak")) == before);
        FUZZ_CHECK(screen.messageBoxes[0].first == QStringLiteral("Old Scores Kept"));
    }

    // Saved and read back, the table is what was saved: 15 entries of two lines, each ended by CR LF.
    const QByteArray saved = fuzz::ReadFile(QStringLiteral("mirel.scr"));
    FUZZ_CHECK(saved.count("\r\n") == 30 && saved.endsWith("\r\n"));
    FUZZ_CHECK(saved.count('\r') == 30);
    // Windows-1252 comes only from a file that had it: one all of whose lines are UTF-8 is saved in UTF-8.
    bool allUtf8 = true;
    for (const QByteArray& line : lines) {
        bool utf8 = true;
        DecodeLine(line, &utf8);
        allUtf8 = allUtf8 && utf8;
    }
    if (allUtf8) {
        bool utf8 = true;
        DecodeLine(saved, &utf8);
        FUZZ_CHECK(utf8);
    }
    GameState again;
    again.scoreFile = st.scoreFile;
    Game(again, screen, rig.clock, rig.random).LoadScores();
    for (size_t i = 0; i < 15; ++i) {
        FUZZ_CHECK(again.highNames[i] == NameLineText(st.highNames[i]));
        FUZZ_CHECK(again.highScores[i] == st.highScores[i]);
    }
    return 0;
}
