#include "store/ScoreTable.h"

#include "platform/FileBudgets.h"
#include "platform/FileWrite.h"
#include "platform/RegularFile.h"
#include "platform/TextFile.h"
#include "store/ScoreFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

#include <optional>
#include <utility>

ScoreRead LoadScoreTable(const QString& scoreFile, HighNames& names, HighScores& scores)
{
    for (size_t i = 0; i < kScoreTableEntries; ++i) {
        names[i] = QString(20, QLatin1Char(' '));
        scores[i] = 0;
    }
    ScoreRead read;
    // The score file exists from start-up on, even before the first entry is saved.
    if (!QFileInfo::exists(scoreFile) && !CreateEmptyFile(scoreFile))
        return read;
    read.stamp = StampScoreFile(scoreFile);
    TextFileReader file(scoreFile, FileBudget::kScoreFile);
    if (!file.Open()) {
        read.whole = file.Refusal() == FileRefusal::Missing;
        return read;
    }
    read.opened = true;
    const auto readLine = [&](QString& line) {
        if (!file.ReadLine(line))
            return false;
        read.windows1252 = read.windows1252 || !file.LastLineWasUtf8();
        return true;
    };
    // Every way out of the loop before the end of the file leaves something unread. The end itself is the end of
    // the file only when the reader neither failed nor ran out of budget there.
    bool asWritten = true;  // every line so far went into the table as it stands in the file
    // A 16th entry, in the spare slot, is read as the table defines it: it is never saved, by design.
    const auto toTheEnd = [&](size_t entries) {
        return asWritten && entries <= names.size() && !file.Failed() && !file.Truncated();
    };
    // Any line that does not fit the pattern ends the reading; what was read before it stays.
    const auto readEntries = [&] {
        size_t j = 0;
        for (; !file.AtEnd(); ++j) {
            if (j >= names.size())  // the 15 entries of the table and the spare slot for a 16th
                return false;
            if (!readLine(names[j]))
                return false;
            asWritten = asWritten && !file.LastLineHadLoneLf();
            QString scoreLine;
            if (!readLine(scoreLine)) {
                scores[j] = 0;  // a name without its score line
                return toTheEnd(j + 1);
            }
            bool onlyTheScore = false;
            const std::optional<int16_t> score = ParseScoreLine(scoreLine, &onlyTheScore);
            if (!score) {
                scores[j] = 0;
                return false;
            }
            scores[j] = *score;
            asWritten = asWritten && onlyTheScore && !file.LastLineHadLoneLf();
        }
        return toTheEnd(j);
    };
    read.whole = readEntries();
    return read;
}

QString ScoreBackupName(const QString& scoreFile, int number)
{
    if (number == 0)
        return scoreFile + QStringLiteral(".bak");
    return scoreFile + QStringLiteral(".%1.bak").arg(number);
}

namespace {
struct ScoreTable {
    Q_DECLARE_TR_FUNCTIONS(ScoreTable)
};

// How the old file was kept before a save.
struct Kept {
    bool ok = true;        // kept, or there was nothing to keep
    bool copied = false;   // `backup` is a copy; the file is still in its place
    bool renamed = false;  // the file itself is `backup` now
    QString backup;        // the name it was kept under, or the last one tried
    QString error;         // why it could not be kept
};

// Far more copies than anyone keeps; past them a folder full of such names is taken as one that cannot take more.
constexpr int kBackupNames = 1000;

// Puts the old file under the first backup name that nothing has taken, by `keep`, which refuses a taken name.
template <typename Keep>
Kept KeepUnderAFreeName(const QString& scoreFile, Kept kept, Keep keep)
{
    for (int number = 0; number < kBackupNames; ++number) {
        kept.backup = ScoreBackupName(scoreFile, number);
        const FileWrite written = keep(kept.backup);
        if (written)
            return kept;
        kept.error = written.error;
        if (!written.taken)
            break;
    }
    kept.ok = false;
    kept.copied = kept.renamed = false;
    return kept;
}

unsigned PermissionsOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 0777) : 0666;
}

Kept KeepOldFile(const QString& scoreFile)
{
    Kept kept;
    QByteArray bytes;
    switch (ReadRegularFile(scoreFile, FileBudget::kScoreFile, bytes)) {
    case FileRefusal::None: {
        if (bytes.isEmpty())
            return kept;
        kept.copied = true;
        const unsigned mode = PermissionsOf(scoreFile);  // a copy is as private as the scores it holds
        return KeepUnderAFreeName(scoreFile, kept,
                                  [&](const QString& backup) { return WriteNewFile(backup, bytes, mode); });
    }
    case FileRefusal::TooLarge:
    case FileRefusal::NoAccess:
    case FileRefusal::ReadFailed:
        // Too large to copy, or not to be read at all: the file itself moves aside, whatever it holds, in one step.
        kept.renamed = true;
        return KeepUnderAFreeName(scoreFile, kept,
                                  [&](const QString& backup) { return RenameNoReplace(scoreFile, backup); });
    default:
        // Not there, or something that is no file, which holds no table and which the save refuses to replace.
        return kept;
    }
}
}  // namespace

ScoreSave SaveScoreTable(const QString& scoreFile, const HighNames& names, const HighScores& scores,
                         const ScoreSaveMode& mode)
{
    QStringList lines;
    bool fits = mode.windows1252;
    for (size_t i = 0; i < kScoreTableEntries; ++i) {
        lines << NameLineText(names[i]);
        lines << ScoreLineText(scores[i]);
        fits = fits && FitsWindows1252(lines[lines.size() - 2]);
    }
    ScoreSave save;
    save.windows1252 = fits;
    Kept kept;
    if (mode.keepOldFile) {
        kept = KeepOldFile(scoreFile);
        if (!kept.ok) {
            save.error =
                ScoreTable::tr("the old file could not first be kept as \"%1\" (%2)").arg(kept.backup, kept.error);
            return save;
        }
        if (kept.copied || kept.renamed)
            save.keptAs = kept.backup;
    }
    const TextEncoding encoding = save.windows1252 ? TextEncoding::Windows1252 : TextEncoding::Utf8;
    if (const FileWrite written = WriteTextFile(scoreFile, lines, encoding); !written) {
        // A file that was moved aside goes back, so that the next start reads it as before.
        if (kept.renamed && RenameReplacing(kept.backup, scoreFile))
            save.keptAs.clear();
        save.error = written.error;
        return save;
    }
    save.saved = true;
    save.stamp = StampScoreFile(scoreFile);
    RemoveSaveLeftovers(scoreFile);
    // Saves that once wrote NAME.bak through a temporary may have left one behind too.
    RemoveSaveLeftovers(ScoreBackupName(scoreFile));
    return save;
}

int InsertScore(HighNames& names, HighScores& scores, int16_t score, const QString& name)
{
    int place = -1;  // the first entry the new one displaces is where it stays
    int16_t carriedScore = score;
    QString carriedName = name;
    for (size_t i = 0; i < kScoreTableEntries; ++i) {
        if (carriedScore > scores[i]) {
            if (place < 0)
                place = static_cast<int>(i);
            std::swap(carriedScore, scores[i]);
            std::swap(carriedName, names[i]);
        }
    }
    return place;
}
