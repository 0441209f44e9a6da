// The question editor's menu bar: its table of commands, the submenus, and undo and redo named after their step.

#include "ui/editor/QuestionEditor.h"

#include "ui/Preferences.h"
#include "ui/dialogs/HelpViewer.h"
#include "ui/editor/EditorPrompts.h"
#include "ui/editor/QuestionTableModel.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

#include <functional>
#include <map>
#include <vector>

namespace {
// A shortcut written the portable way: key names are the same in every language.
QKeySequence Keys(const char* portable) { return QKeySequence(QLatin1String(portable), QKeySequence::PortableText); }

// The desktop's key for a command, or the usual one where the desktop has none (without a desktop running, Qt
// knows no key for Replace).
QKeySequence Standard(QKeySequence::StandardKey key, const char* otherwise)
{
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    return keys.isEmpty() ? Keys(otherwise) : keys.front();
}
}  // namespace

void QuestionEditor::BuildMenus()
{
    // Every command of the menu bar, menu by menu, in the order shown; an entry without a name is a separator. The
    // undo and redo entries come from the undo stack, and are placed where the table names them.
    struct Entry {
        const char* name;
        QString text;
        QKeySequence keys;
        std::function<void()> run;
        bool needsRow = false;  // enabled only while a row is chosen
    };
    struct Menu {
        QString title;
        std::vector<Entry> entries;
    };
    const Entry separator{nullptr, QString(), QKeySequence(), nullptr};
    // With nothing to find yet, the find bar opens to ask for it.
    const auto findAgain = [this](bool backwards) {
        return [this, backwards] {
            if (findText_->text().isEmpty())
                ShowFindBar(false);
            else
                FindNext(findText_->text(), backwards);
        };
    };
    const std::vector<Menu> menus = {
        //: Menu of the question editor's menu bar; & marks the access key, unique among the bar's menus.
        {tr("&File"),
         {
             //: Entry of the editor's File menu: an untitled quiz; & marks the access key, unique within that menu.
             {"actionNew", tr("&New"), QKeySequence::New, [this] { NewQuiz(); }},
             //: Entry of the editor's File menu; & marks the access key, unique within that menu.
             {"actionOpen", tr("&Open..."), QKeySequence::Open,
              [this] {
                  const QString path = prompts_->AskOpenPath(this, QFileInfo(path_).path());
                  if (!path.isEmpty())
                      OpenFile(path);
              }},
             {"menuRecent", QString(), QKeySequence(), nullptr},
             //: Entry of the editor's File menu; & marks the access key, unique within that menu.
             {"actionSave", tr("&Save"), QKeySequence::Save, [this] { Save(); }},
             //: Entry of the editor's File menu; & marks the access key, unique within that menu.
             {"actionSaveAs", tr("Save &As..."), QKeySequence::SaveAs, [this] { SaveAs(); }},
             separator,
             //: Entry of the editor's File menu: the game plays this file from now on; & marks the access key.
             {"actionPlay", tr("&Play This Quiz"), Keys("F5"), [this] { PlayThisQuiz(); }},
             separator,
             //: Entry of the editor's File menu; & marks the access key, unique within that menu.
             {"actionImport", tr("&Import..."), Keys("Ctrl+I"), [this] { ImportFile(); }},
             //: Entry of the editor's File menu: to a spreadsheet or for a learning platform; & marks the access key,
             //: unique within that menu.
             {"actionExport", tr("&Export..."), Keys("Ctrl+E"), [this] { ExportFile(); }},
             //: Entry of the editor's File menu; & marks the access key, unique within that menu.
             {"actionOnline", tr("Get Questions On&line..."), QKeySequence(), [this] { GetQuestionsOnline(); }},
             separator,
             //: Entry of the editor's File menu; & marks the access key, unique within that menu.
             {"actionClose", tr("&Close"), QKeySequence::Close, [this] { close(); }},
         }},
        //: Menu of the question editor's menu bar; & marks the access key, unique among the bar's menus.
        {tr("&Edit"),
         {
             {"actionUndo", QString(), QKeySequence(), nullptr},
             {"actionRedo", QString(), QKeySequence(), nullptr},
             separator,
             //: Entry of the editor's Edit menu; & marks the access key, unique within that menu.
             {"actionCut", tr("Cu&t Records"), QKeySequence::Cut, [this] { CutRecords(); }, true},
             //: Entry of the editor's Edit menu; & marks the access key, unique within that menu.
             {"actionCopy", tr("&Copy Records"), QKeySequence::Copy, [this] { CopyRecords(); }, true},
             //: Entry of the editor's Edit menu; & marks the access key, unique within that menu.
             {"actionPaste", tr("&Paste"), QKeySequence::Paste, [this] { PasteRecords(); }},
             // Delete empties the chosen cells, as in a spreadsheet; records go only by Ctrl+Delete.
             //: Entry of the editor's Edit menu; & marks the access key, unique within that menu.
             {"actionClear", tr("C&lear Cells"), QKeySequence::Delete, [this] { ClearCells(); }, true},
             separator,
             //: Entry of the editor's Edit menu; & marks the access key, unique within that menu.
             {"actionFind", tr("&Find..."), QKeySequence::Find, [this] { ShowFindBar(false); }},
             //: Entry of the editor's Edit menu; & marks the access key, unique within that menu.
             {"actionReplace", tr("R&eplace..."), Standard(QKeySequence::Replace, "Ctrl+H"), [this] { ShowFindBar(true); }},
             //: Entry of the editor's Edit menu; & marks the access key, unique within that menu.
             {"actionFindNext", tr("Find &Next"), QKeySequence::FindNext, findAgain(false)},
             //: Entry of the editor's Edit menu; & marks the access key, unique within that menu.
             {"actionFindPrevious", tr("Find Pre&vious"), QKeySequence::FindPrevious, findAgain(true)},
             //: Entry of the editor's Edit menu; & marks the access key, unique within that menu.
             {"actionNextFinding", tr("Next Fin&ding"), Keys("F8"), [this] { NextFinding(); }},
         }},
        //: Menu of the question editor's menu bar; & marks the access key, unique among the bar's menus.
        {tr("&Records"),
         {
             //: Entry of the editor's Records menu; & marks the access key, unique within that menu.
             {"actionAdd", tr("&Add Record"), Keys("Ctrl+Shift+N"), [this] { AddRecord(); }},
             //: Entry of the editor's Records menu; & marks the access key, unique within that menu.
             {"actionInsert", tr("&Insert Record"), Keys("Ins"), [this] { InsertRecord(); }},
             //: Entry of the editor's Records menu; & marks the access key, unique within that menu.
             {"actionDuplicate", tr("Du&plicate Records"), Keys("Ctrl+D"), [this] { DuplicateRecords(); }, true},
             //: Entry of the editor's Records menu; & marks the access key, unique within that menu.
             {"actionDelete", tr("&Delete Records"), Keys("Ctrl+Del"), [this] { DeleteRecords(); }, true},
             separator,
             //: Entry of the editor's Records menu; & marks the access key, unique within that menu.
             {"actionMoveUp", tr("Move &Up"), Keys("Ctrl+Up"), [this] { MoveUp(); }, true},
             //: Entry of the editor's Records menu; & marks the access key, unique within that menu.
             {"actionMoveDown", tr("Move Do&wn"), Keys("Ctrl+Down"), [this] { MoveDown(); }, true},
             separator,
             {"menuSort", QString(), QKeySequence(), nullptr},
             //: Entry of the editor's Records menu; & marks the access key, unique within that menu.
             {"actionShuffle", tr("S&huffle Records"), QKeySequence(), [this] { ShuffleRecords(); }},
             {"actionOnlyFindings", QString(), QKeySequence(), nullptr},
         }},
        //: Menu of the question editor's menu bar; & marks the access key, unique among the bar's menus.
        {tr("&Help"),
         {
             //: Entry of the editor's Help menu: the help document's chapter on the editor; & marks the access key.
             {"actionHelp", tr("Question Editor &Help"), QKeySequence::HelpContents,
              [this] { OpenHelpViewer(help_, this, QStringLiteral("Mirel.hlp"), QStringLiteral("editing")); }},
         }},
    };
    const std::map<QString, QAction*> fromStack = {{QStringLiteral("actionUndo"), UndoAction()},
                                                   {QStringLiteral("actionRedo"), RedoAction()},
                                                   {QStringLiteral("menuRecent"), RecentMenu()},
                                                   {QStringLiteral("menuSort"), SortMenu()},
                                                   {QStringLiteral("actionOnlyFindings"), OnlyFindingsAction()}};
    for (const Menu& m : menus) {
        QMenu* menu = menuBar()->addMenu(m.title);
        for (const Entry& e : m.entries) {
            if (!e.name) {
                menu->addSeparator();
                continue;
            }
            const QString name = QLatin1String(e.name);
            if (const auto it = fromStack.find(name); it != fromStack.end()) {
                menu->addAction(it->second);
                continue;
            }
            QAction* action = menu->addAction(e.text);
            action->setObjectName(name);
            if (!e.keys.isEmpty())
                action->setShortcut(e.keys);
            connect(action, &QAction::triggered, this, e.run);
            if (e.needsRow)
                rowActions_ << action;
        }
    }
}

QAction* QuestionEditor::RecentMenu()
{
    //: Submenu of the editor's File menu: the files opened or saved last; & marks the access key.
    auto* menu = new QMenu(tr("Open &Recent"), this);
    menu->setObjectName(QStringLiteral("menuRecent"));
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        menu->clear();
        const QStringList files = RecentFiles();
        for (int i = 0; i < files.size(); ++i) {
            // A file's name is shown as it is: an "&" in it is no access key.
            QString name = files[i];
            name.replace(QLatin1Char('&'), QStringLiteral("&&"));
            QAction* entry = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
            entry->setEnabled(QFileInfo(files[i]).isFile());
            const QString path = files[i];
            connect(entry, &QAction::triggered, this, [this, path] { OpenFile(path); });
        }
        if (files.isEmpty())
            //: Entry of the editor's Open Recent menu when it lists no file.
            menu->addAction(tr("No recent files"))->setEnabled(false);
        menu->addSeparator();
        //: Entry of the editor's Open Recent menu; & marks the access key, unique within that menu.
        connect(menu->addAction(tr("&Clear the List")), &QAction::triggered, this, [] {
            Preferences::SetRecentFiles({});
        });
    });
    return menu->menuAction();
}

QAction* QuestionEditor::SortMenu()
{
    //: Submenu of the editor's Records menu; & marks the access key, unique within that menu.
    auto* menu = new QMenu(tr("&Sort By"), this);
    menu->setObjectName(QStringLiteral("menuSort"));
    const QString names[] = {
        //: Entry of the editor's Sort By menu; & marks the access key, unique within that menu.
        tr("&Question"),
        //: Entry of the editor's Sort By menu; & marks the access key, unique within that menu.
        tr("&Correct Answer"),
        //: Entry of the editor's Sort By menu; & marks the access key, unique within that menu.
        tr("Wrong Answer &1"),
        //: Entry of the editor's Sort By menu; & marks the access key, unique within that menu.
        tr("Wrong Answer &2"),
        //: Entry of the editor's Sort By menu; & marks the access key, unique within that menu.
        tr("Wrong Answer &3"),
    };
    for (int field = 0; field < QuestionTableModel::kFields; ++field) {
        QAction* entry = menu->addAction(names[field]);
        entry->setObjectName(QStringLiteral("actionSort%1").arg(field));
        connect(entry, &QAction::triggered, this, [this, field] { SortRecords(field); });
    }
    return menu->menuAction();
}

QAction* QuestionEditor::OnlyFindingsAction()
{
    //: Entry of the editor's Records menu, on or off; & marks the access key, unique within that menu.
    auto* action = new QAction(tr("Show &Only Records with Findings"), this);
    action->setObjectName(QStringLiteral("actionOnlyFindings"));
    action->setCheckable(true);
    connect(action, &QAction::toggled, this, [this](bool on) {
        onlyFindings_ = on;
        ApplyFilter();
    });
    return action;
}

QStringList QuestionEditor::RecentFiles()
{
    return Preferences::RecentFiles();
}

void QuestionEditor::RememberRecent(const QString& path)
{
    constexpr int kRecentFiles = 8;
    QStringList files = RecentFiles();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kRecentFiles)
        files.removeLast();
    Preferences::SetRecentFiles(files);
}

QAction* QuestionEditor::UndoAction()
{
    QAction* undo = stack_->createUndoAction(this);
    undo->setObjectName(QStringLiteral("actionUndo"));
    undo->setShortcut(QKeySequence::Undo);
    //: Entry of the editor's Edit menu while there is nothing to undo; & marks the access key, unique within that
    //: menu.
    const QString alone = tr("&Undo");
    //: Entry of the editor's Edit menu: %1 is the step it takes back, as "Edit Record 3"; & marks the access key.
    const QString withStep = tr("&Undo %1");
    NameAfterStep(undo, alone, withStep, &QUndoStack::undoTextChanged, stack_->undoText());
    // A cell being typed in is entered first, so that undo takes back the typing.
    disconnect(undo, &QAction::triggered, stack_, &QUndoStack::undo);
    connect(undo, &QAction::triggered, this, [this] {
        CommitEdit();
        stack_->undo();
    });
    return undo;
}

QAction* QuestionEditor::RedoAction()
{
    QAction* redo = stack_->createRedoAction(this);
    redo->setObjectName(QStringLiteral("actionRedo"));
    redo->setShortcuts({QKeySequence::Redo, Keys("Ctrl+Y")});
    //: Entry of the editor's Edit menu while there is nothing to redo; & marks the access key, unique within that
    //: menu.
    const QString alone = tr("&Redo");
    //: Entry of the editor's Edit menu: %1 is the step it does again, as "Edit Record 3"; & marks the access key.
    const QString withStep = tr("&Redo %1");
    NameAfterStep(redo, alone, withStep, &QUndoStack::redoTextChanged, stack_->redoText());
    // A cell being typed in is entered first, so that redo never runs under an open cell whose text would land on
    // top of it afterwards.
    disconnect(redo, &QAction::triggered, stack_, &QUndoStack::redo);
    connect(redo, &QAction::triggered, this, [this] {
        CommitEdit();
        stack_->redo();
    });
    return redo;
}

void QuestionEditor::NameAfterStep(QAction* action, const QString& alone, const QString& withStep,
                                   void (QUndoStack::*changed)(const QString&), const QString& now)
{
    // The entry names the step it takes back or does again in one sentence of the translation, which may put the
    // step's name where its language wants it. After the stack's own connection, so this text is the last word.
    const auto name = [action, alone, withStep](const QString& step) {
        action->setText(step.isEmpty() ? alone : withStep.arg(step));
    };
    connect(stack_, changed, action, name);
    name(now);
}
