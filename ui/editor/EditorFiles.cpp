// The question editor's document on disk: opening, reading notes, saving (asked about a change on disk, split into
// files of 100), the watch on the file, playing it, importing and exporting.

#include "ui/editor/QuestionEditor.h"

#include "engine/GameState.h"
#include "engine/QuestionFileChoice.h"
#include "engine/QuestionFileRead.h"
#include "engine/QuestionImport.h"
#include "platform/FileBudgets.h"
#include "platform/RegularFile.h"
#include "platform/FileWrite.h"
#include "store/QuestionFileWrite.h"
#include "ui/dialogs/frmOnline.h"
#include "ui/editor/EditorPrompts.h"
#include "ui/editor/ImportDialog.h"
#include "ui/editor/QuestionTableModel.h"
#include "ui/editor/RecordTable.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QScopedValueRollback>
#include <QTimer>
#include <QStatusBar>
#include <QUndoStack>

#include <algorithm>
#include <vector>

namespace {
// What reading the file met, said once for the file and once for each line the editor's table cannot show as it was.
QStringList ReadingNotes(const QuestionFileContents& file)
{
    QStringList notes;
    if (file.size == 0)
        notes << QuestionEditor::tr("The file is empty: the game loads no questions from it.");
    else if (file.size == 1)
        notes << QuestionEditor::tr("The file has only 1 byte: the game loads no questions from it.");
    if (file.windows1252) {
        int lines = 0;
        for (const ReadLineNote& n : file.notes)
            lines += n.kind == ReadLineNote::Kind::NotUtf8 ? 1 : 0;
        notes << QuestionEditor::tr("The file is in Windows-1252: %n line(s) not valid UTF-8. It is saved in "
                                    "Windows-1252 again as long as every character fits.",
                                    "", lines);
    }
    for (const ReadLineNote& n : file.notes) {
        if (n.kind == ReadLineNote::Kind::LoneLineFeed)
            notes << QuestionEditor::tr("Line %1 (record %2, %3) holds a line feed without a carriage return, which "
                                        "does not end a line: it stays in the text, shown as \u21B5.")
                         .arg(n.line)
                         .arg(n.record + 1)
                         .arg(QuestionTableModel::FieldName(n.field));
    }
    if (file.nulLines > 0)
        notes << QuestionEditor::tr("The file holds NUL bytes: it is binary data, not a question file.");
    if (file.size > 1 && !file.records.empty()) {
        const size_t last = file.records.size() - 1;
        const QuestionFileContents::Place& place = file.places[last];
        if (place.fields == 1 && file.records[last].question.isEmpty())
            notes << QuestionEditor::tr("The file ends with an empty line, which the game counts as one more record "
                                        "(record %1) with an empty question.")
                         .arg(last + 1);
        else if (place.fields < QuestionTableModel::kFields)
            notes << QuestionEditor::tr("The file ends inside record %1: the answers it does not have are empty.")
                         .arg(last + 1);
    }
    return notes;
}
}  // namespace

void QuestionEditor::NewQuiz()
{
    if (!SettleChanges())
        return;
    NewDocument(QString(), {}, false, {}, QString());
    stamp_ = toldStamp_ = FileStamp();
    WatchFile();
    statusBar()->clearMessage();
    table_->setFocus();
}

bool QuestionEditor::OpenFile(const QString& path)
{
    const QString absolute = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    if (!SettleChanges())
        return false;
    return ReadFile(absolute);
}

bool QuestionEditor::ReadFile(const QString& absolute)
{
    // Stamped before it is read: a change made while it is read shows as a change, never as what was read.
    const FileStamp stamp = StampOf(absolute);
    const QuestionFileContents file = ReadQuestionFile(absolute, PastTheLoader::Keep);
    if (!file.opened) {
        if (file.refusal == FileRefusal::Missing && QFileInfo(absolute).dir().exists()) {
            // A question file to be: it is made by the first save.
            NewDocument(absolute, {}, false, {}, QString());
            stamp_ = toldStamp_ = stamp;
            WatchFile();
            statusBar()->showMessage(tr("\"%1\" does not exist yet: saving makes it.").arg(DisplayName()));
            return true;
        }
        // A file that vanished between the look and the open has no reason of its own: it is missing.
        const FileRefusal why = file.refusal == FileRefusal::None || file.refusal == FileRefusal::NoName
                                    ? FileRefusal::Missing
                                    : file.refusal;
        prompts_->Tell(this, tr("\"%1\" cannot be opened: %2.").arg(QFileInfo(absolute).fileName(), RefusalText(why)));
        return false;
    }
    if (file.failed) {
        prompts_->Tell(this, tr("\"%1\" could not be read to its end.").arg(QFileInfo(absolute).fileName()));
        return false;
    }
    QString partial;
    if (file.truncated)
        partial = tr("The file goes on past the first %1 MiB, which is all the game reads: the editor holds only that "
                     "part.")
                      .arg(FileBudget::kQuestionFile / (1024 * 1024));
    else if (file.recordLimitReached)
        partial = tr("The file holds more than %1 records: the editor holds only the first %1.").arg(kMostRecordsKept);
    NewDocument(absolute, file.records, file.windows1252, ReadingNotes(file), partial);
    stamp_ = toldStamp_ = stamp;
    WatchFile();
    RememberRecent(absolute);
    statusBar()->clearMessage();
    return true;
}

bool QuestionEditor::SettleChanges()
{
    CommitEdit();
    if (stack_->isClean())
        return true;
    switch (prompts_->AskUnsaved(this, DisplayName())) {
    case EditorPrompts::Unsaved::Save: return Save();
    case EditorPrompts::Unsaved::Discard: return true;
    case EditorPrompts::Unsaved::Cancel: break;
    }
    return false;
}

bool QuestionEditor::Save()
{
    CommitEdit();
    return path_.isEmpty() ? SaveAs() : SaveTo(path_);
}

bool QuestionEditor::SaveAs()
{
    CommitEdit();
    const QString path = prompts_->AskSavePath(this, SuggestedPath());
    return !path.isEmpty() && SaveTo(QFileInfo(path).absoluteFilePath());
}

bool QuestionEditor::SaveTo(const QString& path)
{
    const std::vector<QuestionRecord>& records = model_->Records();
    // More records than the game reads from one file: as several files of 100, or as one, asked once a document.
    if (model_->RecordCount() > GameState::kMaxRecords && !oneFileChosen_) {
        const int parts = (model_->RecordCount() + GameState::kMaxRecords - 1) / GameState::kMaxRecords;
        int existing = 0;
        for (int part = 1; part <= parts; ++part)
            existing += QFileInfo::exists(SplitOutputName(path, part, parts)) ? 1 : 0;
        switch (prompts_->AskSplit(this, model_->RecordCount(), parts,
                                   QFileInfo(SplitOutputName(path, 1, parts)).fileName(),
                                   QFileInfo(SplitOutputName(path, parts, parts)).fileName(), existing)) {
        case EditorPrompts::Split::Parts: return SaveParts(path, parts);
        case EditorPrompts::Split::OneFile: oneFileChosen_ = true; break;
        case EditorPrompts::Split::Cancel: return false;
        }
    }
    // Another program's change to the document's own file is never overwritten unasked.
    if (path == path_ && !StampOf(path).SameContents(stamp_)) {
        switch (prompts_->AskChangedOnDisk(this, DisplayName())) {
        case EditorPrompts::ChangedOnDisk::Overwrite: break;
        case EditorPrompts::ChangedOnDisk::SaveAs: return SaveAs();
        case EditorPrompts::ChangedOnDisk::Cancel: return false;
        }
    }
    if (!partial_.isEmpty() && path == path_ && !prompts_->AskSavePart(this, DisplayName(), partial_))
        return false;
    QuestionFileEncoding encoding = windows1252_ ? QuestionFileEncoding::Windows1252 : QuestionFileEncoding::Utf8;
    if (encoding == QuestionFileEncoding::Windows1252 && !FitsWindows1252(records)) {
        if (!prompts_->AskSaveUtf8(this, QFileInfo(path).fileName()))
            return false;
        encoding = QuestionFileEncoding::Utf8;
    }
    QString error;
    if (!WriteQuestionFile(path, records, encoding, &error)) {
        prompts_->Tell(this, tr("\"%1\" could not be saved: %2").arg(QFileInfo(path).fileName(), error));
        return false;
    }
    path_ = path;
    stamp_ = toldStamp_ = StampOf(path_);
    WatchFile();  // a save replaces the file, and the watch on the old one ends with it
    RememberRecent(path_);
    windows1252_ = encoding == QuestionFileEncoding::Windows1252;
    partial_.clear();
    // What reading the old file met is no longer true of the file.
    notes_.clear();
    stack_->setClean();
    ShowEncoding();
    UpdateTitle();
    RebuildFindings();
    statusBar()->showMessage(tr("Saved %1").arg(DisplayName()), 5000);
    emit saved(path_);
    return true;
}

bool QuestionEditor::SaveParts(const QString& path, int parts)
{
    const std::vector<QuestionRecord>& records = model_->Records();
    const QuestionFileEncoding encoding =
        windows1252_ && FitsWindows1252(records) ? QuestionFileEncoding::Windows1252 : QuestionFileEncoding::Utf8;
    std::vector<QuestionFilePart> files;
    for (int part = 1; part <= parts; ++part) {
        const auto from = records.begin() + (part - 1) * GameState::kMaxRecords;
        const auto to = records.begin() + qMin<int>(part * GameState::kMaxRecords, static_cast<int>(records.size()));
        files.push_back({SplitOutputName(path, part, parts), std::vector<QuestionRecord>(from, to)});
    }
    // All of them or none: a quiz saved in part would be a quiz in pieces.
    QString failed, error;
    if (!WriteQuestionFiles(files, encoding, &failed, &error)) {
        prompts_->Tell(this, NothingWritten(failed, error));
        return false;
    }
    for (const QuestionFilePart& file : files)
        emit saved(file.path);
    // Every record is in one of the files now: the editor goes on with the first, as if it had been opened.
    stack_->setClean();
    ReadFile(files.front().path);
    statusBar()->showMessage(tr("Saved as %n file(s) of at most 100 records: %1 to %2. The editor shows the first.",
                                "", parts)
                                 .arg(QFileInfo(files.front().path).fileName(), QFileInfo(files.back().path).fileName()),
                             10000);
    return true;
}

QString QuestionEditor::NothingWritten(const QString& failed, const QString& error)
{
    //: %1 is a file's name, %2 says why, as "the disk is full".
    return tr("\"%1\" could not be written: %2. None of the files was written, and those that were there are as they "
              "were.")
        .arg(QFileInfo(failed).fileName(), error);
}

void QuestionEditor::WatchFile()
{
    if (!watcher_->files().isEmpty())
        watcher_->removePaths(watcher_->files());
    if (!watcher_->directories().isEmpty())
        watcher_->removePaths(watcher_->directories());
    if (path_.isEmpty())
        return;
    // The folder too: a file replaced by a rename, or removed and made again, is seen there.
    const QString folder = QFileInfo(path_).absolutePath();
    if (QFileInfo(folder).isDir())
        watcher_->addPath(folder);
    if (QFileInfo(path_).isFile())
        watcher_->addPath(path_);
}

void QuestionEditor::CheckDisk()
{
    if (path_.isEmpty() || checkingDisk_)
        return;
    // Not over a box or a dialog that is open: looked at again once it has closed.
    if (QApplication::activeModalWidget()) {
        diskCheck_->start();
        return;
    }
    const QScopedValueRollback<bool> guard(checkingDisk_, true);
    if (QFileInfo(path_).isFile() && !watcher_->files().contains(path_))
        watcher_->addPath(path_);
    const FileStamp now = StampOf(path_);
    if (now.SameContents(stamp_) || now.SameContents(toldStamp_))
        return;
    toldStamp_ = now;
    if (!now.exists) {
        statusBar()->showMessage(tr("\"%1\" was removed from the disk: saving makes it again.").arg(DisplayName()));
        return;
    }
    CommitEdit();
    if (!stack_->isClean()) {
        statusBar()->showMessage(
            tr("\"%1\" was changed by another program: saving asks before it replaces that change.")
                .arg(DisplayName()));
        return;
    }
    if (prompts_->AskReload(this, DisplayName()))
        ReadFile(path_);
}

bool QuestionEditor::PlayThisQuiz()
{
    CommitEdit();
    const bool fileHoldsIt = !path_.isEmpty() && stack_->isClean() && QFileInfo(path_).isFile() &&
                             StampOf(path_).SameContents(stamp_);
    if (!fileHoldsIt && (!prompts_->AskSaveToPlay(this, DisplayName()) || !Save()))
        return false;
    for (const RecordFinding& f : model_->Findings()) {
        if (f.kind == RecordFinding::Kind::NothingToAsk) {
            prompts_->Tell(this, QuestionTableModel::FindingText(f, model_->RecordCount()) + QLatin1Char('.'));
            return false;
        }
    }
    emit playRequested(path_);
    return true;
}

void QuestionEditor::ImportFile()
{
    CommitEdit();
    const QString path = prompts_->AskImportPath(this, path_.isEmpty() ? QDir::currentPath() : QFileInfo(path_).path());
    if (path.isEmpty())
        return;
    ImportDialog dialog(this, path, model_->Records());
    if (!dialog.Readable()) {
        prompts_->Tell(this, dialog.Error());
        return;
    }
    if (!prompts_->Run(dialog))
        return;
    const int chosen = static_cast<int>(dialog.Records().size());
    ApplyImport(dialog, QFileInfo(path).completeBaseName(), tr("Import %n Record(s)", "", chosen));
}

void QuestionEditor::GetQuestionsOnline()
{
    CommitEdit();
    frmOnline online(this, frmOnline::Use::HandOver, triviaBase_, triviaTiming_);
    if (!prompts_->Run(online) || online.Result().questions.records.empty())
        return;
    //: What questions fetched online of any category are called.
    const QString title = online.ResultCategory().isEmpty() ? tr("Mixed Questions") : online.ResultCategory();
    ImportDialog dialog(this, online.Result().questions, title, model_->Records());
    if (!prompts_->Run(dialog))
        return;
    const int chosen = static_cast<int>(dialog.Records().size());
    ApplyImport(dialog, title, tr("Add %n Record(s) from the Trivia Service", "", chosen));
}

void QuestionEditor::SetTriviaService(const QUrl& base, TriviaFetch::Timing timing)
{
    triviaBase_ = base;
    triviaTiming_ = timing;
}

void QuestionEditor::ApplyImport(const ImportDialog& dialog, const QString& name, const QString& what)
{
    const std::vector<QuestionRecord> records = dialog.Records();
    if (dialog.Where() == ImportDialog::Destination::Quiz) {
        AddRecords(records, what);
        return;
    }
    // New question files of at most 100 records each, beside the quiz (or here): named after the imported file, or
    // one (or its parts) for each category, named after it.
    const QString folder = path_.isEmpty() ? QDir::currentPath() : QFileInfo(path_).path();
    const bool byCategory = dialog.Where() == ImportDialog::Destination::Categories;
    std::vector<std::pair<QString, std::vector<QuestionRecord>>> groups;  // a file's title and its records
    if (!byCategory) {
        groups.push_back({name, records});
    } else {
        for (const ImportedQuestion& q : dialog.Chosen()) {
            auto group =
                std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == q.category; });
            if (group == groups.end())
                group = groups.insert(groups.end(), {q.category, {}});
            group->second.push_back(q.record);
        }
    }
    std::vector<QuestionFilePart> files;
    QStringList taken;
    for (const auto& [title, part] : groups) {
        const int parts = (static_cast<int>(part.size()) + GameState::kMaxRecords - 1) / GameState::kMaxRecords;
        //: The name of a question file for imported records of no category.
        const QString fallback = tr("Imported Questions");
        // Two categories may give the same safe name: the second is numbered as a file on disk would make it.
        const QStringList names = NewQuestionFileNames(folder, title, fallback, parts, !byCategory || parts > 1, taken);
        if (names.isEmpty()) {
            prompts_->Tell(this, tr("No new file name is left for \"%1\". Nothing was written.")
                                     .arg(title.isEmpty() ? fallback : title));
            return;
        }
        taken << names;
        for (int i = 0; i < names.size(); ++i) {
            const auto from = part.begin() + i * GameState::kMaxRecords;
            const auto to = part.begin() + qMin<int>((i + 1) * GameState::kMaxRecords, static_cast<int>(part.size()));
            files.push_back({names[i], std::vector<QuestionRecord>(from, to)});
        }
    }
    if (files.empty())
        return;
    QString failed, error;
    if (!WriteQuestionFiles(files, QuestionFileEncoding::Utf8, &failed, &error)) {
        prompts_->Tell(this, NothingWritten(failed, error));
        return;
    }
    statusBar()->showMessage(tr("%n question file(s) written: %1 to %2.", "", static_cast<int>(files.size()))
                                 .arg(QFileInfo(files.front().path).fileName(), QFileInfo(files.back().path).fileName()),
                             10000);
}

void QuestionEditor::ExportFile()
{
    CommitEdit();
    const QFileInfo info(SuggestedPath());
    const EditorPrompts::ExportTarget target = prompts_->AskExportPath(
        this, info.dir().filePath(info.completeBaseName() + ExportSuffix(lastExport_)), lastExport_);
    if (target.path.isEmpty())
        return;
    const EditorExport format = ExportFormatFor(target.path, target.chosen);
    const std::vector<QuestionRecord>& records = model_->Records();
    std::vector<size_t> leftOut;
    const QByteArray bytes = ExportBytes(format, records, leftOut);
    const QString name = QFileInfo(target.path).fileName();
    const int exported = static_cast<int>(records.size() - leftOut.size());
    if (exported == 0 && !leftOut.empty()) {
        //: %1 is the format, as "GIFT text".
        prompts_->Tell(this, tr("Nothing was exported: %1 wants a question with a correct answer and a wrong answer, "
                                "and no record of the quiz has both.")
                                 .arg(ExportFormatDescription(format)));
        return;
    }
    const FileWrite written = WriteWholeFile(target.path, bytes);
    if (!written) {
        prompts_->Tell(this, tr("\"%1\" could not be written: %2").arg(name, written.error));
        return;
    }
    lastExport_ = format;
    const QString done = tr("%n record(s) exported to %1.", "", exported).arg(name);
    statusBar()->showMessage(done, 5000);
    if (leftOut.empty())
        return;
    // Which ones, so that they can be mended; a long list is cut short.
    constexpr size_t kNamed = 20;
    QStringList numbers;
    for (size_t i = 0; i < qMin(leftOut.size(), kNamed); ++i)
        numbers << QString::number(leftOut[i] + 1);
    if (leftOut.size() > kNamed)
        numbers << QString(QChar(0x2026));
    //: %n records are left out, %2 lists their numbers, as "3, 7, 9"; %1 is the format, as "GIFT text".
    prompts_->Tell(this, done + QLatin1Char(' ') +
                             tr("%n record(s) without a correct answer or a wrong answer (record(s) %2) left out: %1 "
                                "wants both.",
                                "", static_cast<int>(leftOut.size()))
                                 .arg(ExportFormatDescription(format), numbers.join(QStringLiteral(", "))));
}
