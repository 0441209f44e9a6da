#pragma once

#include "engine/TriviaFetch.h"
#include "platform/FileStamp.h"
#include "ui/SecondaryWindow.h"
#include "ui/editor/EditorExport.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <vector>

class EditorPrompts;
class HelpViewer;
class ImportDialog;
class QAction;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTableView;
class QTimer;
class QUndoStack;
class QuestionTableModel;
class RecordDetail;
class RecordTable;
struct QuestionRecord;

// The question editor: a question file's records in a table, edited in place, with every change undoable; the
// checker's findings live beside the rows; import from other formats and export to a spreadsheet or for a learning
// platform; saving in the game's own format. It reads a file by the game's own loader, so what it shows is what the
// game plays, and opening a file never changes it. Changes are never dropped without asking.
class QuestionEditor final : public SecondaryWindow<QMainWindow> {
    Q_OBJECT
public:
    // `owner` is the main window, or none when the editor runs on its own. `prompts` answers the editor's questions
    // (tests); none: message boxes and file dialogs.
    explicit QuestionEditor(QWidget* owner);
    QuestionEditor(QWidget* owner, std::unique_ptr<EditorPrompts> prompts);
    ~QuestionEditor() override;

    // Opens a file, asking first about unsaved changes; a file that does not exist yet opens empty and is made by the
    // first save. False when the user stayed with the document open now, or the file could not be read.
    bool OpenFile(const QString& path);
    QString FilePath() const { return path_; }  // absolute; empty for a document without a file
    bool Save();
    bool SaveAs();
    // Asks about unsaved changes: true when there are none any more (saved or dropped), false when the user stays.
    bool SettleChanges();

    // The turns of the game's games (the options window's choice): a quiz with fewer questions repeats them.
    void SetTurnsPerGame(int turns);

    // Who answers the editor's questions from now on (tests).
    void SetPrompts(std::unique_ptr<EditorPrompts> prompts);

    QuestionTableModel& Model() const { return *model_; }
    QUndoStack& UndoStack() const { return *stack_; }
    QTableView& Table() const;
    QListWidget& FindingsList() const { return *findingsList_; }
    RecordDetail& Detail() const { return *detail_; }
    QStringList FileNotes() const { return notes_; }  // what reading the file met, as the findings list says it
    bool IsWindows1252() const { return windows1252_; }
    // Looks at the document's file on disk now, as the file watch does after a change: offers to read a file changed
    // by another program again while nothing is unsaved, and says so on the status bar otherwise.
    void CheckDisk();

    // The commands of the menus, by what they do; the same as choosing them.
    void NewQuiz();  // an untitled quiz, after asking about unsaved changes
    void AddRecord();
    void InsertRecord();
    void DuplicateRecords();
    void DeleteRecords();
    void ClearCells();
    void MoveUp();
    void MoveDown();
    void CopyRecords();
    void CutRecords();
    void PasteRecords();
    bool FindNext(const QString& text, bool backwards = false);
    // With the find bar's texts: the matches of what is to be found; the current match replaced and the next one
    // found; every match replaced as one step (the matches there were).
    int CountMatches();
    void ReplaceOne();
    int ReplaceAll();
    void SortRecords(int field);  // by that text, A to Z; sorted so already, Z to A
    void ShuffleRecords();
    // Saves (asking first) when the file does not hold what is shown, then asks the game to play it from now on;
    // false when nothing is played.
    bool PlayThisQuiz();
    void NextFinding();
    void ImportFile();
    // Questions fetched from the trivia service, shown in the import window with its checks before any is added.
    void GetQuestionsOnline();
    void SetTriviaService(const QUrl& base, TriviaFetch::Timing timing);  // another server (tests)
    void ExportFile();
    // Adds records (imported ones, say) after the last record, as one step to undo.
    void AddRecords(const std::vector<QuestionRecord>& records, const QString& what);

signals:
    // A question file was written: the game plays it from its next game on, when it is the game's own.
    void saved(const QString& path);
    // "Play This Quiz": the saved file `path` is to be the game's from now on, in a new game.
    void playRequested(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    QAction* RecentMenu();
    static QStringList RecentFiles();
    static void RememberRecent(const QString& path);
    QAction* UndoAction();
    QAction* RedoAction();
    void NameAfterStep(QAction* action, const QString& alone, const QString& withStep,
                       void (QUndoStack::*changed)(const QString&), const QString& now);
    void BuildWindow();
    void NewDocument(const QString& path, std::vector<QuestionRecord> records, bool windows1252, QStringList notes,
                     QString partial);
    bool SaveTo(const QString& path);
    // The records an import window chose, added as one step `what`, or written as new files named after `name`.
    void ApplyImport(const ImportDialog& dialog, const QString& name, const QString& what);
    bool SaveParts(const QString& path, int parts);  // as files of 100 records named by SplitOutputName, all or none
    // What the editor says when several files were to be written together and `failed` could not be.
    static QString NothingWritten(const QString& failed, const QString& error);
    bool ReadFile(const QString& absolute);  // opens without asking about unsaved changes
    void WatchFile();  // the document's file and its folder, the watch renewed after a replacement
    void UpdateTitle();
    void ShowEncoding();  // the encoding the document is saved in, in the status bar
    void UpdateCount();
    void UpdateActions();
    void RebuildFindings();
    void FindingActivated(QListWidgetItem* item);
    void ShowRows(const QList<int>& rows, int field);
    QList<int> ChosenRows() const;
    int CurrentRow() const;
    QString DisplayName() const;
    QString SuggestedPath() const;  // the document's file, or a new one in the working directory
    void ShowFindBar(bool replacing);
    QAction* SortMenu();
    QAction* OnlyFindingsAction();
    void ApplyFilter();  // only the rows with findings, and the current one, while that is asked for
    void RowDragged(int from, int to);
    void CommitEdit();  // a cell being edited: its text goes into the record first

    std::unique_ptr<EditorPrompts> prompts_;
    QUndoStack* stack_ = nullptr;
    QuestionTableModel* model_ = nullptr;
    RecordTable* table_ = nullptr;
    RecordDetail* detail_ = nullptr;
    QListWidget* findingsList_ = nullptr;
    QWidget* findBar_ = nullptr;
    QLineEdit* findText_ = nullptr;
    QLabel* findStatus_ = nullptr;
    QLineEdit* replaceText_ = nullptr;
    QList<QWidget*> replaceRow_;  // shown when the find bar is opened to replace
    QLabel* countLabel_ = nullptr;
    QLabel* encodingLabel_ = nullptr;
    QList<QAction*> rowActions_;  // enabled while a row is chosen
    WindowSlot<HelpViewer> help_;

    QString path_;              // the document's file, absolute; empty: none yet
    bool windows1252_ = false;  // read as Windows-1252, and saved so while every character fits
    QStringList notes_;         // what reading the file met
    QString partial_;           // why the editor holds only part of the file; empty when it holds all of it
    FileStamp stamp_;           // the file as it was opened or last saved
    FileStamp toldStamp_;       // the change on disk last offered or reported, so that it is said once
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* diskCheck_ = nullptr;  // a change is looked at once the writer is done
    bool checkingDisk_ = false;
    bool oneFileChosen_ = false;  // more than 100 records, saved as one file: not asked again for this document
    int turnsPerGame_ = 10;       // the game's own until it says otherwise
    bool onlyFindings_ = false;
    QUrl triviaBase_ = TriviaServiceBase();
    TriviaFetch::Timing triviaTiming_;
    bool undoingDrag_ = false;
    EditorExport lastExport_ = EditorExport::Csv;  // offered first at the next export
};

// Opens owner's question editor on `file`, made when none is open and shown or brought forward; one that is open on
// another file opens this one (asking first about its unsaved changes).
QuestionEditor& OpenQuestionEditor(WindowSlot<QuestionEditor>& editor, QWidget* owner, const QString& file);

// The question file the game in the working directory would play (the engine's StartupQuestionFile), the settings
// file's logo tried by the About window's own loading rule.
QString CurrentQuestionFile();
